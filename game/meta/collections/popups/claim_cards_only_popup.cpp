/*
 * Merges a grant into one record, shows it as a single icon with cards, and closes after the
 * player continues. SetRewards prepares the animation and records whether the grant was empty;
 * SetContinue reads that flag to choose between closing at once and the full flow, so it must come
 * second. Both flows end in HideWithResult, which delivers the popup's result.
 */
#include "game/meta/collections/popups/claim_cards_only_popup.hpp"

#include "core/config/common_config.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/collections/popups/card_views.hpp"
#include "game/popups/claim/cards/cards_animation_controller.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/claim/reward_animation.hpp"
#include "game/popups/claim/show_claim.hpp"

namespace Kelvane::Zovavod {

void ClaimCardsOnlyPopup::Describe(Type<ClaimCardsOnlyPopup>& type) {
  type.Bases<BaseClaimPopup>();
  type.Field("_cardPointsSource", &ClaimCardsOnlyPopup::_cardPointsSource);
}

void ClaimCardsOnlyPopup::Construct(const CollectionsContentProvider& collectionsContent,
                                    const Core::CommonConfig& commonConfig) {
  _collectionsContent = &collectionsContent;
  _commonConfig = &commonConfig;
}

void ClaimCardsOnlyPopup::SetRewards(const std::vector<CollectionRewardData>& rewards) {
  std::optional<CollectionRewardData> merged = MergeRewards(rewards);
  // SetContinue branches on this flag, so it is set on both paths.
  _isEmpty = !merged;
  if (!merged) {
    _rewardAnimation->Initialize({});
    return;
  }
  // Sorting precedes the building of views because places are given out by index; sorted later,
  // the cards would sit on the wrong points.
  merged->SortCards();
  // A source without points reports no maximum to use, so at least one card still counts as shown.
  const int maxShown = std::max(_cardPointsSource->GetMaxPoints(), 1);
  const std::vector<CardRewardViewData> cards =
      BuildCardViews(merged->Cards, *_collectionsContent, *_commonConfig, *_localizer, *_cardPointsSource, maxShown);
  RewardViewData icon{
      .Sprite = _rewardViewSource->GetSprite(merged->Type), .Amount = merged->Amount, .Bonus = merged->Type};
  // One icon, hence the layout for one; without a point the icon keeps its default position.
  const std::vector<Vec3> iconPoints = _rewardPointsSource->GetLayout(CardsIconsCount).Positions;
  if (!iconPoints.empty()) icon.ShowPosition = iconPoints.front();
  _rewardAnimation->InitializeWithCards({icon}, cards, maxShown);
}

void ClaimCardsOnlyPopup::SetContinue(Ref<ContinueButtonPopup> continuePopup) {
  if (_isEmpty) {
    CloseEmpty(continuePopup).Forget();
    return;
  }
  ContinueFlow(continuePopup).Forget();
}

Task<> ClaimCardsOnlyPopup::CloseEmpty(Ref<ContinueButtonPopup> continuePopup) {
  // There is nothing to show, and no button would ever come: the popup goes as soon as it has come.
  co_await WaitForValue(State(), Core::PanelState::Show);
  if (continuePopup) continuePopup->Hide();
  HideWithResult({Core::Popup::Result::Close});
}

Task<> ClaimCardsOnlyPopup::ContinueFlow(Ref<ContinueButtonPopup> continuePopup) {
  // The click is subscribed to before the first wait, so a press that comes while the cards are
  // still turning is not lost.
  const Task<> continued = First(continuePopup->ContinueClicked());
  co_await First(RewardsShowed());
  co_await _rewardAnimation->ShowCards();
  continuePopup->ShowContinueButton().Forget();
  co_await continued;
  continuePopup->Hide();
  // Touches are locked and the content hidden before the flight, which runs in two steps: the
  // cards finish moving before the icon starts.
  if (_touchLocker) _touchLocker->SetActive(true);
  if (_popupContent) _popupContent->SetActive(false);
  co_await _rewardAnimation->MoveCards();
  co_await _rewardAnimation->Move();
  HideWithResult({Core::Popup::Result::Close});
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaimCardsOnlyPopup(
    std::vector<CollectionRewardData> rewards) {
  // The callback owns the rewards by move, since it may run after this function has returned.
  return ShowClaim<ClaimCardsOnlyPopup>(
      PopupsProviderKeys::ClaimCardsOnly, {.Sound = MetaVfxSounds::ShowRewards},
      [rewards = std::move(rewards)](ClaimCardsOnlyPopup& popup, Ref<ContinueButtonPopup> companion) {
        popup.SetRewards(rewards);
        popup.SetContinue(companion);
      });
}

}  // namespace Kelvane::Zovavod
