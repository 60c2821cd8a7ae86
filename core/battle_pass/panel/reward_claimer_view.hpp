#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.hpp"

namespace Kelvane::Core {

class BattlePassProductItem;
struct BattlePassStageRewardItem;

/// What the season pass panel calls after each claim. This one only hands control back; the game's skin shows the
/// claimed rewards.
class BattlePassRewardClaimerView : public Component {
 public:
  static void Describe(Type<BattlePassRewardClaimerView>& type) { type.Bases<Component>(); }

  /// Once, when the panel opens.
  virtual void Initialize() {}
  /// What a claim of these items pays into the wallet besides its campaign's payout (the game's cards), to run in the
  /// one change of the wallet that settles the claim; nothing when the campaign pays it all.
  virtual std::function<void()> PaymentOf(const std::vector<BattlePassStageRewardItem>& /*rewards*/) { return {}; }
  /// The claimed reward's view and the items that the claim granted.
  virtual void Claim(BattlePassProductItem& /*item*/, const std::vector<BattlePassStageRewardItem>& /*rewards*/) {}
};

}  // namespace Kelvane::Core
