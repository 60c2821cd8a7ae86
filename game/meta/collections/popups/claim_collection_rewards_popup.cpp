/*
 * Presents a completed set: its cards, then a title with the set's rewards, then a claim that
 * sends the rewards off. Setup fills the card and reward animations, and SetContinue starts
 * ClaimFlow, which waits in the background. Showing the content ends in NotifyRewardsShowed; that
 * signal lets ClaimFlow offer the claim button, and the click leads on to GetRewards. The two
 * sides are joined by that signal alone, so a change that drops it would leave the popup without
 * its button.
 */
#include "game/meta/collections/popups/claim_collection_rewards_popup.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/collections/popups/card_views.hpp"
#include "game/meta/collections/popups/collection_animation.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/claim/reward_animation.hpp"
#include "game/popups/claim/show_claim.hpp"

namespace Kelvane::Zovavod {

void ClaimCollectionRewardsPopup::Describe(Type<ClaimCollectionRewardsPopup>& type) {
  type.Bases<BaseClaimPopup>();
  type.Field("_rewardTitleText", &ClaimCollectionRewardsPopup::_rewardTitleText);
  type.Field("_rewardTitleTextKey", &ClaimCollectionRewardsPopup::_rewardTitleTextKey);
  type.Field("_rewardsTitleShowDuration", &ClaimCollectionRewardsPopup::_rewardsTitleShowDuration);
  type.Field("_rewardsTitleShowDelay", &ClaimCollectionRewardsPopup::_rewardsTitleShowDelay);
  type.Field("_collectionAnimation", &ClaimCollectionRewardsPopup::_collectionAnimation);
}

void ClaimCollectionRewardsPopup::Construct(const CollectionsContentProvider& collectionsContent,
                                            const Core::CommonConfig& commonConfig, Core::AudioService& audioService) {
  _collectionsContent = &collectionsContent;
  _commonConfig = &commonConfig;
  _audioService = &audioService;
}

void ClaimCollectionRewardsPopup::Initialize() {
  // The base goes first, and the title gets its text while its alpha is set to 0, ready for
  // ShowRewardsText to fade it in.
  BaseClaimPopup::Initialize();
  if (_rewardTitleText) _rewardTitleText->SetText(_localizer->Translate(_rewardTitleTextKey));
  HideRewardsTextInstantly();
}

void ClaimCollectionRewardsPopup::Setup(const std::string& collectionId, const std::vector<BonusRewardData>& rewards) {
  CreateCards(collectionId);
  CreateRewards(rewards);
}

void ClaimCollectionRewardsPopup::CreateCards(const std::string& collectionId) {
  // The animation receives its localizer and audio service before any cards are created in it.
  _collectionAnimation->Initialize(*_localizer, *_audioService);
  _collectionAnimation->CreateCards(BuildSetCardViews(collectionId, *_collectionsContent, *_commonConfig, *_localizer));
}

void ClaimCollectionRewardsPopup::CreateRewards(const std::vector<BonusRewardData>& rewards) {
  // A count without a layout of its own takes the nearest one, and the rewards beyond it share its last point.
  const std::vector<CardPlace> places = CardPlaces(*_rewardPointsSource, int(rewards.size()));
  std::vector<RewardViewData> views;
  for (size_t index = 0; index < rewards.size(); ++index) {
    const BonusRewardData& reward = rewards[index];
    RewardViewData view{.Sprite = _rewardViewSource->GetSprite(reward.Type),
                        // No-ads is had or not; it has no amount to show.
                        .Amount = reward.Type == BonusType::NoAds ? 0 : reward.Amount,
                        .Bonus = reward.Type};
    // CardPlaces returns one place per reward or none at all. In the latter case the views keep
    // their default position and scale.
    if (index < places.size()) {
      view.ShowPosition = places[index].Position;
      view.ShowScale = places[index].Scale;
    }
    views.push_back(view);
  }
  _rewardAnimation->Initialize(views);
}

void ClaimCollectionRewardsPopup::OnShowing() { _audioService->PlaySound(MetaVfxSounds::CompleteArea).Forget(); }

Task<> ClaimCollectionRewardsPopup::ShowContent() {
  // The cards go on coming while the title and the rewards come in.
  co_await _collectionAnimation->Show([this] { ShowTitleAndRewards().Forget(); });
}

Task<> ClaimCollectionRewardsPopup::ShowTitleAndRewards() {
  // The signal waits for the slower of the two. A title with a delay of 0.2 and a duration of 0.3
  // holds it back for 0.5 seconds even if the rewards are in sooner.
  co_await WhenAll(ShowRewardsText(), _rewardAnimation->Show());
  NotifyRewardsShowed();
}

Task<> ClaimCollectionRewardsPopup::ShowRewardsText() {
  // Without a title this ends at once, and the rewards alone decide when the signal is sent.
  if (!_rewardTitleText) co_return;
  co_await Tweens::Fade(*_rewardTitleText, 1, _rewardsTitleShowDuration).SetDelay(_rewardsTitleShowDelay);
}

void ClaimCollectionRewardsPopup::HideRewardsTextInstantly() {
  // Alpha alone changes; the text's colour and its active state stay as they are.
  if (_rewardTitleText) _rewardTitleText->Tint.A = 0;
}

void ClaimCollectionRewardsPopup::SetContinue(Ref<ContinueButtonPopup> continuePopup) {
  ClaimFlow(continuePopup).Forget();
}

Task<> ClaimCollectionRewardsPopup::ClaimFlow(Ref<ContinueButtonPopup> continuePopup) {
  // Subscribed before anything can be pressed.
  const Task<> claimed = First(continuePopup->ClaimClicked());
  // The button appears after the signal from ShowTitleAndRewards, so the rewards have come in
  // before they can be claimed.
  co_await First(RewardsShowed());
  if (continuePopup) continuePopup->ShowClaimButton().Forget();
  co_await claimed;
  // Touches are locked before anything leaves, and the cards vanish without a transition so that
  // the rewards fly off without them.
  if (_touchLocker) _touchLocker->SetActive(true);
  _collectionAnimation->HideInstantly();
  if (continuePopup) continuePopup->Hide();
  co_await GetRewards();
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaimCollectionRewardsPopup(
    std::string collectionId, std::vector<BonusRewardData> rewards) {
  // The id and the rewards move into the callback, which keeps them until the popup exists. Setup
  // precedes SetContinue so that the animations are filled before the flow begins.
  return ShowClaim<ClaimCollectionRewardsPopup>(
      PopupsProviderKeys::ClaimCollectionRewards, {.BlockInput = false},
      [collectionId = std::move(collectionId), rewards = std::move(rewards)](ClaimCollectionRewardsPopup& popup,
                                                                             Ref<ContinueButtonPopup> companion) {
        popup.Setup(collectionId, rewards);
        popup.SetContinue(companion);
      });
}

}  // namespace Kelvane::Zovavod
