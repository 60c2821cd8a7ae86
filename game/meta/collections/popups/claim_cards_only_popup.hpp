#pragma once

#include <vector>

#include "game/data/rewards/collection_reward_data.hpp"
#include "game/popups/claim/claim_rewards_popup.hpp"

namespace Kelvane::Core {
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionsContentProvider;

/// Shows a grant of cards alone: one icon with their number, out of which the cards come and turn over; on continue
/// they fly to the album and the icon after them.
class ClaimCardsOnlyPopup final : public BaseClaimPopup {
 public:
  /// One icon stands for all the cards.
  static constexpr int CardsIconsCount = 1;

  static void Describe(Type<ClaimCardsOnlyPopup>& type);
  void Construct(const CollectionsContentProvider& collectionsContent, const Core::CommonConfig& commonConfig);

  /// Before the popup is shown. An empty grant closes the popup as soon as it shows.
  void SetRewards(const std::vector<CollectionRewardData>& rewards);
  /// Before the popup is shown; the popup then owns the buttons' popup.
  void SetContinue(Ref<ContinueButtonPopup> continuePopup);

 private:
  Task<> ContinueFlow(Ref<ContinueButtonPopup> continuePopup);
  Task<> CloseEmpty(Ref<ContinueButtonPopup> continuePopup);

  Ref<RewardPointsSource> _cardPointsSource;
  const CollectionsContentProvider* _collectionsContent = nullptr;
  const Core::CommonConfig* _commonConfig = nullptr;
  bool _isEmpty = false;
};

}  // namespace Kelvane::Zovavod
