/*
 * Extends the core battle pass panel with the game's chests, tutorial hand, error popups and an
 * info panel whose elements pop in one by one. Chest rewards go through a rule handler, and other
 * rewards fall back to the core panel. The panel holds a lock on the collections purchase from
 * initialisation to de-initialisation. Whether the tutorial was due at opening is remembered until
 * closing, where it decides if a campaign is requested.
 */
#include "game/offers/zovavod_pass/pass_panel.hpp"

#include "core/audio/audio_service.hpp"
#include "core/battle_pass/panel/scroll_view.hpp"
#include "core/battle_pass/panel/tooltip_item.hpp"
#include "core/collections/collections_purchase_handler.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/campaign_result.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/layout/screen_adaptation.hpp"
#include "game/ui/tutorials/tutorial_container.hpp"

namespace Kelvane::Zovavod {

void ZovavodPassPanel::Describe(Type<ZovavodPassPanel>& type) {
  type.Bases<Core::BattlePassPanel>();
  type.Field("_tooltipModesKey", &ZovavodPassPanel::_tooltipModesKey);
  type.Field("_scrollBackgroundSizeMatcher", &ZovavodPassPanel::_scrollBackgroundSizeMatcher);
}

void ZovavodPassPanel::Construct(PopupsController& popupsController, Core::ICampaignRunner& campaigns,
                                 Core::ILocalizer& localizer,
                                 Collections::CollectionsPurchaseHandler& collectionsPurchase, Container& container) {
  _popupsController = &popupsController;
  _campaigns = &campaigns;
  _localizer = &localizer;
  _collectionsPurchase = &collectionsPurchase;
  _container = &container;
}

// Looked up at each call instead of being kept, so a handler that is not registered gives null and
// the rewards come from the core panel.
const ZovavodPassChestHandler* ZovavodPassPanel::ChestRule() const {
  return _container ? _container->TryResolve<ZovavodPassChestHandler>() : nullptr;
}

void ZovavodPassPanel::Initialize() {
  // Cleared before the core initialisation, so a panel opened again does not carry the previous
  // opening's answer through it.
  _isTutorialShowedAtOpen = false;
  Core::BattlePassPanel::Initialize();
  // The tutorial of this opening is the one that ran when the pass was not yet taught.
  _isTutorialShowedAtOpen = !_isTutorialCompleteAtOpen;
  // While the panel is up, its claims give no cards through the purchase: the rise of the claim gives them, once.
  if (_collectionsPurchase && !_cardsLock) _cardsLock.emplace(_collectionsPurchase->LockHandle());
  if (_scrollBackgroundSizeMatcher) _scrollBackgroundSizeMatcher->Recalculate();
}

void ZovavodPassPanel::DeInitialize() {
  Core::BattlePassPanel::DeInitialize();
  // Released after the core part has shut down, so the lock still covers whatever that does.
  // Resetting an empty lock does nothing.
  _cardsLock.reset();
}

std::vector<Core::BattlePassStageRewardItem> ZovavodPassPanel::GetStageRewards(
    const Core::BattlePassStageReward& stageReward) {
  // Both conditions are needed: a chest type without a registered handler is treated like an
  // ordinary reward.
  const ZovavodPassChestHandler* rule = ChestRule();
  if (rule && ZovavodPassChestHandler::IsTypeARule(stageReward.Type))
    return rule->GetRewardsByRule(stageReward.Type, stageReward.Payouts);
  return Core::BattlePassPanel::GetStageRewards(stageReward);
}

void ZovavodPassPanel::ElementInfoClicked(bool isPaid, int level) {
  // Levels count from zero. With 30 stages, 0 to 29 pass and 30 is dropped, which keeps
  // StageReward within the list. A click before the pass info exists is dropped too.
  if (!GetBattlePassInfo() || level < 0 || level >= static_cast<int>(GetBattlePassInfo()->Stages.size())) return;
  const Core::BattlePassStageReward& reward = StageReward(isPaid, level);
  const bool chest = ZovavodPassChestHandler::IsTypeARule(reward.Type);
  if (!chest) return Core::BattlePassPanel::ElementInfoClicked(isPaid, level);
  // A chest of event modes explains itself with a text rather than its list of alternatives.
  if (Tooltip()) Tooltip()->Hide();
  ShowTooltip(level, isPaid, _localizer->Translate(_tooltipModesKey), RewardPosition(isPaid, level));
}

void ZovavodPassPanel::SetNoInternetState() {
  Core::BattlePassPanel::SetNoInternetState();
  if (_popupsController) _popupsController->ShowErrorPopup(Core::CampaignResult::NoInternet).Forget();
}

void ZovavodPassPanel::SetErrorState() {
  Core::BattlePassPanel::SetErrorState();
  if (_popupsController) _popupsController->ShowErrorPopup(Core::CampaignResult::Failed).Forget();
}

void ZovavodPassPanel::HideByCloseButton() {
  Core::BattlePassPanel::HideByCloseButton();
  // A first opening that ran the tutorial asks for no campaign, so the player is not met with an
  // offer straight after being taught. The request is tied to this way of closing, and closing
  // does not wait for it.
  if (!_isTutorialShowedAtOpen && _campaigns) _campaigns->RequestCampaign(ClosedSpot).Forget();
}

void ZovavodPassTutorialView::Describe(Type<ZovavodPassTutorialView>& type) {
  type.Bases<Core::BattlePassTutorialView>();
  type.Field("_tutorialPointer", &ZovavodPassTutorialView::_tutorialPointer);
  type.Field("_tapSound", &ZovavodPassTutorialView::_tapSound);
}

void ZovavodPassTutorialView::ShowHand(RectTransform& rectForHand) {
  Core::BattlePassTutorialView::ShowHand(rectForHand);
  if (!_tutorialPointer) return;
  Node& pointer = _tutorialPointer->GetNode();
  // Over the raised copy of the reward that it points at.
  if (pointer.Parent()) pointer.SetSiblingIndex(static_cast<int>(pointer.Parent()->Children().size()) - 1);
  // The pointer is placed in its parent's space, so the target's world position is converted
  // first. With an unscaled, unrotated parent at (100, 50) and a target at (130, 90), the pointer
  // goes to (30, 40). Without a parent, world and local positions are the same.
  const Vec3 local = pointer.Parent() ? pointer.Parent()->InverseTransformPoint(rectForHand.GetNode().Position())
                                      : rectForHand.GetNode().Position();
  _tutorialPointer->Show(local, 0, false);
}

Task<> ZovavodPassTutorialView::WaitForClick() {
  co_await Core::BattlePassTutorialView::WaitForClick();
  // Played after the wait, so the sound answers the tap itself. An empty sound name leaves the tap
  // silent.
  if (_audioService && !_tapSound.empty()) _audioService->PlaySound(Core::SoundKey(_tapSound)).Forget();
}

void ZovavodPassTutorialView::Hide() {
  Core::BattlePassTutorialView::Hide();
  if (_tutorialPointer) _tutorialPointer->Hide();
}

void ZovavodPassInfoAppear::Describe(Type<ZovavodPassInfoAppear>& type) {
  type.Field("ObjectToAppear", &ZovavodPassInfoAppear::ObjectToAppear);
  type.Field("ClipToPlay", &ZovavodPassInfoAppear::ClipToPlay);
}

void ZovavodPassInfo::Describe(Type<ZovavodPassInfo>& type) {
  type.Bases<Core::Panel>();
  type.Field("_appearElements", &ZovavodPassInfo::_appearElements);
}

void ZovavodPassInfo::Initialize() {
  Core::Panel::Initialize();
  // The close buttons are locked and the elements hidden before the appearance starts, so a panel
  // opened again does not show the previous run's elements. Appear unlocks the buttons at its end.
  for (const Ref<Button>& button : CloseButtons)
    if (button) button->Interactable = false;
  for (const ZovavodPassInfoAppear& element : _appearElements)
    if (element.ObjectToAppear) element.ObjectToAppear->SetActive(false);
  Appear().Forget();
}

Task<> ZovavodPassInfo::Appear() {
  _appearing = true;
  // The pop's overshoot and its settle, and their times.
  const Vec2 scale = _zovavodPassConfig ? _zovavodPassConfig->ZovavodPassScale : Vec2(1.1f, 1);
  // In both vectors x belongs to the growth and y to the settling. With the fallback values an
  // element grows from 0 to 1.1 over 0.175, then settles to 1 over 0.075.
  const Vec2 duration = _zovavodPassConfig ? _zovavodPassConfig->ZovavodPassDuration : Vec2(0.175f, 0.075f);
  for (const ZovavodPassInfoAppear& element : _appearElements) {
    // A copy of the reference is kept across the wait below and tested again after it, since the
    // node may be destroyed while it grows.
    const Ref<Node> node = element.ObjectToAppear;
    if (!node) continue;
    node->SetLocalScale(Vec3(0));
    node->SetActive(true);
    if (_audioService && !element.ClipToPlay.empty())
      _audioService->PlaySound(Core::SoundKey(element.ClipToPlay)).Forget();
    // Only the growth is awaited; the settling runs on while the next element starts. By the
    // fallback times, three elements need about 3 × 0.175 = 0.525 before the close buttons unlock,
    // with the last one still settling.
    co_await Tweens::Scale(*node, scale.x, duration.x).SetEase(Ease::OutCubic).AsTask();
    if (node) Tweens::Scale(*node, scale.y, duration.y);
  }
  for (const Ref<Button>& button : CloseButtons)
    if (button) button->Interactable = true;
  _appearing = false;
}

}  // namespace Kelvane::Zovavod
