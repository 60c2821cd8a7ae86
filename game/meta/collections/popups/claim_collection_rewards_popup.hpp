#pragma once

#include <string>
#include <vector>

#include "game/popups/claim/claim_rewards_popup.hpp"

namespace Kelvane::Core {
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionAnimation;
class CollectionsContentProvider;

/// The claim of a completed set: its cards fan out over the banner's opening, the set's rewards come in under their
/// title, and Claim flies the rewards to their counters. It shows what the album has paid already.
class ClaimCollectionRewardsPopup final : public BaseClaimPopup {
 public:
  static void Describe(Type<ClaimCollectionRewardsPopup>& type);
  void Construct(const CollectionsContentProvider& collectionsContent, const Core::CommonConfig& commonConfig,
                 Core::AudioService& audioService);

  /// Before the popup is shown.
  void Setup(const std::string& collectionId, const std::vector<BonusRewardData>& rewards);
  /// Before the popup is shown; the popup then owns the buttons' popup.
  void SetContinue(Ref<ContinueButtonPopup> continuePopup);
  /// Ends when the title has faded in.
  Task<> ShowRewardsText();
  void HideRewardsTextInstantly();

 protected:
  void Initialize() override;
  void OnShowing() override;
  /// The cards, and once the first has grown, the title and the rewards together; then `RewardsShowed`.
  Task<> ShowContent() override;

 private:
  void CreateCards(const std::string& collectionId);
  void CreateRewards(const std::vector<BonusRewardData>& rewards);
  Task<> ShowTitleAndRewards();
  Task<> ClaimFlow(Ref<ContinueButtonPopup> continuePopup);

  Ref<Text> _rewardTitleText;
  std::string _rewardTitleTextKey;
  /// Seconds.
  float _rewardsTitleShowDuration = 0.3f;
  float _rewardsTitleShowDelay = 0;
  Ref<CollectionAnimation> _collectionAnimation;

  const CollectionsContentProvider* _collectionsContent = nullptr;
  const Core::CommonConfig* _commonConfig = nullptr;
  Core::AudioService* _audioService = nullptr;
};

}  // namespace Kelvane::Zovavod
