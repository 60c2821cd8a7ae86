#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "game/data/rewards/collection_reward_data.hpp"

namespace Kelvane::Collections {
class CollectionsPurchaseHandler;
struct CollectionPurchaseData;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {

class PopupsController;
class PurchasesRewardClaimer;

/// Keeps the cards that purchases paid, which are in the wallet already, until an endless offer shows them in the
/// cards-only popup, oldest first. It stops listening when it goes.
class EndlessPromoCardsClaimer final : public Object {
 public:
  /// A payout that does not count when telling whether a purchase paid cards alone.
  static constexpr std::string_view IgnoreRewardName = "pigs";
  static constexpr std::string_view ProgressBarSource = "EndlessPromoProgressBar";

  struct ClaimCardsData {
    bool IsCardsOnly = false;
    bool IsFromProgressBar = false;
    CollectionRewardData Data;
  };

  EndlessPromoCardsClaimer(PurchasesRewardClaimer& purchasesClaimer,
                           Collections::CollectionsPurchaseHandler& collectionsHandler,
                           PopupsController& popupsController);

  bool HasCards() const { return !_rewardsToClaim.empty(); }
  bool IsCardsOnly() const { return HasCards() && _rewardsToClaim.front().IsCardsOnly; }
  bool HasCardsFromProgressBar() const { return HasCards() && _rewardsToClaim.front().IsFromProgressBar; }
  /// Shows the first grant, calling the actions around its popup; nothing when none is queued.
  Task<> TryClaim(std::function<void()> onStarted, std::function<void()> onFinished);
  /// Drops the grants not shown yet; their cards stay in the wallet.
  void Clear() { _rewardsToClaim.clear(); }

 private:
  void OnPurchaseApplied(const Collections::CollectionPurchaseData& data);

  PurchasesRewardClaimer& _purchasesClaimer;
  PopupsController& _popupsController;
  std::deque<ClaimCardsData> _rewardsToClaim;
  Disposable _subscription;
};

}  // namespace Kelvane::Zovavod
