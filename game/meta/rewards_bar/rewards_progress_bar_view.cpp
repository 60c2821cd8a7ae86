/*
 * Drives the rewards bar through setup, sliding in and out, filling, and paying a reached stage.
 * SetupInternal is the hub: it rebuilds the panels and subscriptions from the manager's current
 * stage, or, while no window is active, waits only for the timer to finish. A finished timer or a
 * completed payout goes to ResetProgressBar, which hides the bar, resets the timer, sets up again
 * and shows it. The skins supply the shown, hidden and lowered positions, so SetOffsetPositions
 * must run before the slides use them.
 */
#include "game/meta/rewards_bar/rewards_progress_bar_view.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/chest/chest_animation_controller.hpp"
#include "game/meta/common/screen_offsets.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_meta_manager.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_panels.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/rewards_bar/rewards_progress_bar_service.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr int64_t CautionSeconds = RewardsProgressBarConstants::SECONDS_IN_DAY;

}  // namespace

// Registers the fields by name. Nothing else in this class assigns the panels, buttons and
// transforms, so they must be filled in before Setup uses them.
void BaseRewardsProgressBarView::Describe(Type<BaseRewardsProgressBarView>& type) {
  type.Bases<HomePagePart>();
  type.Field("_rect", &BaseRewardsProgressBarView::_rect);
  type.Field("_lowerItemsTransform", &BaseRewardsProgressBarView::_lowerItemsTransform);
  type.Field("_progressPanel", &BaseRewardsProgressBarView::_progressPanel);
  type.Field("_taskIconPanel", &BaseRewardsProgressBarView::_taskIconPanel);
  type.Field("_increaseProgressView", &BaseRewardsProgressBarView::_increaseProgressView);
  type.Field("_rewardIconPanel", &BaseRewardsProgressBarView::_rewardIconPanel);
  type.Field("_timerPanel", &BaseRewardsProgressBarView::_timerPanel);
  type.Field("_rewardIconButton", &BaseRewardsProgressBarView::_rewardIconButton);
  type.Field("_progressBarButton", &BaseRewardsProgressBarView::_progressBarButton);
  type.Field("_messageContainer", &BaseRewardsProgressBarView::_messageContainer);
  type.Field("_chestRewardsPopupTemplate", &BaseRewardsProgressBarView::_chestRewardsPopupTemplate);
  type.Field("_infoPoint", &BaseRewardsProgressBarView::_infoPoint);
  type.Field("_showHideDuration", &BaseRewardsProgressBarView::_showHideDuration);
  type.Field("_showEase", &BaseRewardsProgressBarView::_showEase);
  type.Field("_hideEase", &BaseRewardsProgressBarView::_hideEase);
  type.Field("_topOffsetY", &BaseRewardsProgressBarView::_topOffsetY);
}

void BaseRewardsProgressBarView::Construct(RewardsProgressBarMetaManager& manager, RewardsProgressBarService& service,
                                           PopupsController& popups, Core::AnalyticsService& analytics,
                                           AudioServiceWrapper& audio, const Core::ILocalizer& localizer,
                                           IHaptic& haptic, Core::PanelHelper& panels) {
  _manager = &manager;
  _service = &service;
  _popups = &popups;
  _analytics = &analytics;
  _audio = &audio;
  _localizer = &localizer;
  _haptic = &haptic;
  _panels = &panels;
}

// The home page's steps

Task<> BaseRewardsProgressBarView::Initialize() {
  Setup(Ref<RectTransform>(&Page().FlyingElementsRoot()));
  co_return;
}

void BaseRewardsProgressBarView::DeInitialize() {
  HomePagePart::DeInitialize();
  _subscriptions.Clear();
}

void BaseRewardsProgressBarView::OnDestroy() {
  // Ends a task message that is still open. ShowTaskInfo sees the cancelled token after its wait
  // and leaves the buttons alone.
  _taskMessage.Cancel();
  _subscriptions.Clear();
}

Task<> BaseRewardsProgressBarView::PlayShowAnimation(HomePageShow show) {
  co_await PlayShowAnimation(RewardsProgressBarBehaviour::Common, show.Immediately);
}

Task<> BaseRewardsProgressBarView::PlayHideAnimation() {
  co_await PlayHideAnimation(RewardsProgressBarBehaviour::Common);
}

Task<> BaseRewardsProgressBarView::PlayProgress(HomePageShow /*show*/) {
  co_await PlayIncreaseProgress(/*withAnimationEffect=*/true);
}

// Set-up

void BaseRewardsProgressBarView::SetOffsetPositions() {
  // With the offset at 40, a safe area of 47 gives 40 and one of 30 gives 0. The skins add the
  // bar's own place to this value.
  _shownY = ScreenOffsetUtils::GetSafeAreaTopHeight() >= _topOffsetY ? _topOffsetY : 0;
}

void BaseRewardsProgressBarView::Setup(Ref<RectTransform> flyingElementsOrigin) {
  _origin = flyingElementsOrigin;
  // Must run while the bar and the items below still stand at their layout places, since the skins
  // read the resting positions from there and then move the bar to its hidden place.
  SetOffsetPositions();
  // Comes before SetupInternal, which chooses its branch by the manager's activity and reads the
  // timer's state.
  if (_manager->IsCompleted()) _manager->ResetProgressBarTimer();
  SetupInternal();
}

void BaseRewardsProgressBarView::SetupInternal() {
  // Setup runs again after a paid stage and after a reset. Without clearing first, the old
  // handlers would stay and one click would open two tooltips.
  _subscriptions.Clear();
  if (!_manager->IsActive()) return SubscribeOpeningCountdown();
  _subscriptions += _rewardIconButton->ButtonClicked().Subscribe(
      [this](const Ref<BaseTooltipButton>&) { ShowChestRewards().Forget(); });
  _subscriptions += _progressBarButton->ButtonClicked().Subscribe([this] { ShowTaskInfo().Forget(); });
  TryActivateRewardButton();
  SetupTimerPanel();
  const RewardsProgressBarStage& stage = _manager->CurrentProgressBarStage();
  const int progress = _manager->CurrentProgress();
  // From and to are equal, so the panel takes the current progress at once instead of filling up
  // to it.
  _progressPanel->SetProgress(progress, progress, stage.StageTargetAmount, /*instantly=*/true).Forget();
  _rewards = _service->GetCurrentStageRewards();
  _chestColor = _service->GetCurrentStageChestColor();
  _rewardIconPanel->Setup(_rewards, _chestColor);
  _taskIconPanel->Setup(stage.ProgressBarTaskType);
  _increaseProgressView->Setup(_origin, *_audio, *_haptic);
  _messageContainer->Setup(stage.ProgressBarTaskType);
}

void BaseRewardsProgressBarView::SetupTimerPanel() {
  RewardsProgressBarTimer& timer = _manager->Timer();
  _timerPanel->Setup(*_localizer);
  // On whole seconds this is the same test as the tick handler's "<= CautionSeconds", so the panel
  // doesn't change its state on the first tick after setup for the same value.
  _timerPanel->SetTimerState(timer.CurrentValue() < CautionSeconds + 1 ? RewardsProgressBarTimerPanelState::Caution
                                                                       : RewardsProgressBarTimerPanelState::Regular);
  _timerPanel->SetTimerText(timer.CurrentValue());
  // A finished timer sends nothing more until it is started again, so a subscription would miss
  // the end; the reset has to begin here.
  if (timer.CurrentState() == RewardsProgressBarTimerState::Finished) {
    ResetProgressBar(RewardsProgressBarBehaviour::Common).Forget();
    return;
  }
  _subscriptions += timer.OnTimerTick().Subscribe([this](const RewardsProgressBarTimerData& tick) {
    _timerPanel->SetTimerText(tick.Seconds);
    // Ticks only switch to Caution. The way back to Regular is another SetupTimerPanel, after the
    // timer has a longer countdown.
    if (tick.Seconds <= CautionSeconds) _timerPanel->SetTimerState(RewardsProgressBarTimerPanelState::Caution);
    if (tick.State == RewardsProgressBarTimerState::Finished)
      ResetProgressBar(RewardsProgressBarBehaviour::Common).Forget();
  });
}

void BaseRewardsProgressBarView::SubscribeOpeningCountdown() {
  RewardsProgressBarTimer& timer = _manager->Timer();
  if (timer.CurrentState() == RewardsProgressBarTimerState::Finished) {
    // EventStarted makes the coming show slide the lower items down together with the bar, where
    // Common would put them there at once.
    ResetProgressBar(RewardsProgressBarBehaviour::EventStarted).Forget();
    return;
  }
  _subscriptions += timer.OnTimerTick().Subscribe([this](const RewardsProgressBarTimerData& tick) {
    if (tick.State == RewardsProgressBarTimerState::Finished)
      ResetProgressBar(RewardsProgressBarBehaviour::EventStarted).Forget();
  });
}

void BaseRewardsProgressBarView::TryActivateRewardButton() {
  // The tooltip can be opened only for a stage with two or more rewards. Code that disabled the
  // button calls this to restore it, so that the current stage decides.
  _rewardIconButton->SetButtonInteractive(_manager->CurrentProgressBarStage().StageRewards.size() > 1);
}

void BaseRewardsProgressBarView::DeactivateRewardButton() { _rewardIconButton->SetButtonInteractive(false); }

void BaseRewardsProgressBarView::SetTaskInfoButtonsActive(bool isActive) {
  _progressBarButton->SetButtonInteractive(isActive);
}

// Show and hide

Task<> BaseRewardsProgressBarView::MoveLowerItems(bool lowered, bool immediately) {
  std::vector<Task<>> moves;
  for (size_t index = 0; index < _lowerItemsTransform.size(); ++index) {
    const Ref<RectTransform>& item = _lowerItemsTransform[index];
    if (!item) continue;
    // The target is counted from the saved resting place, not from where the item is now, so
    // repeated calls don't add up: a rest of 100 and a lowering of -200 give -100 each time. The
    // index must match _restingY, which the skins fill in the same order.
    const float y = lowered ? _restingY[index] + _loweredY : _restingY[index];
    if (immediately) {
      item->SetAnchoredPosition({item->AnchoredPosition().x, y});
    } else {
      moves.push_back(
          Tweens::AnchoredMoveY(*item, y, _showHideDuration).SetEase(lowered ? _showEase : _hideEase).AsTask());
    }
  }
  // Immediate moves were made in the loop, so the list is then empty and there is nothing to wait
  // for.
  co_await WhenAll(std::move(moves));
}

Task<> BaseRewardsProgressBarView::PlayShowAnimation(RewardsProgressBarBehaviour behaviour, bool immediately) {
  if (_isShown || !_manager->IsActive()) co_return;
  // Set before the first wait, so a second show during the slide returns early. PlayHideAnimation
  // clears it in the same way before its slide.
  _isShown = true;
  RectTransform& rect = *_rect;
  rect.GetNode().SetActive(true);
  if (immediately) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _shownY});
    co_await MoveLowerItems(/*lowered=*/true, /*immediately=*/true);
    co_return;
  }
  std::vector<Task<>> moves{Tweens::AnchoredMoveY(rect, _shownY, _showHideDuration).SetEase(_showEase).AsTask()};
  if (behaviour == RewardsProgressBarBehaviour::EventStarted) moves.push_back(MoveLowerItems(true, false));
  // For Common the items jump to their lowered places while only the bar slides; for EventStarted
  // both slide together.
  if (behaviour == RewardsProgressBarBehaviour::Common) moves.push_back(MoveLowerItems(true, true));
  co_await WhenAll(std::move(moves));
}

Task<> BaseRewardsProgressBarView::PlayHideAnimation(RewardsProgressBarBehaviour behaviour) {
  if (!_isShown) co_return;
  _isShown = false;
  std::vector<Task<>> moves{Tweens::AnchoredMoveY(*_rect, _hiddenY, _showHideDuration).SetEase(_hideEase).AsTask()};
  // A Common hide leaves the items lowered, ready for the bar to come back above them. Other
  // behaviours let them slide back to rest.
  if (behaviour != RewardsProgressBarBehaviour::Common) moves.push_back(MoveLowerItems(false, false));
  co_await WhenAll(std::move(moves));
}

// Filling and paying

Task<> BaseRewardsProgressBarView::PlayIncreaseProgress(bool withAnimationEffect) {
  if (!_manager->IsActive() || !_manager->HasAmountToAdd()) co_return;
  {
    // Input is off only inside this block. It has to be back before the rewards are collected,
    // because the popups there wait for the player.
    const Disposable input = Utilities::InputUtility::DisableEventSystem();
    co_await PlayFillProgressAnimation(withAnimationEffect);
  }
  co_await PlayCollectRewardsAnimation();
}

Task<> BaseRewardsProgressBarView::PlayFillProgressAnimation(bool withAnimationEffect) {
  if (!_manager->IsActive() || !_manager->HasAmountToAdd()) co_return;
  // Read before the increase, as the fill animation needs the value it starts from.
  const int previous = _manager->CurrentProgress();
  _manager->IncreaseCurrentProgress();
  const RewardsProgressBarStage stage = _manager->CurrentProgressBarStage();
  // The fill stops at the target: when progress goes from 8 to 13 with a target of 10, the bar
  // runs from 8 to 10.
  const int shown = std::min(_manager->CurrentProgress(), stage.StageTargetAmount);
  if (withAnimationEffect) {
    co_await WhenAll(
        _increaseProgressView->PlayIncreaseProgress(stage.ProgressBarTaskType),
        _progressPanel->SetProgressDelayed(previous, shown, stage.StageTargetAmount, stage.ProgressBarTaskType));
  } else {
    co_await _progressPanel->SetProgress(previous, shown, stage.StageTargetAmount, /*instantly=*/false);
  }
}

Task<> BaseRewardsProgressBarView::PlayCollectRewardsAnimation() {
  // Read before CollectCurrentStage moves the manager on, so the event below reports the paid
  // stage's target and not the next one's.
  const int target = _manager->CurrentProgressBarStage().StageTargetAmount;
  if (_manager->CurrentProgress() < target) co_return;
  // What the bar has been showing decides which popup opens and in which color; by then the
  // manager may already be at the next stage.
  const std::vector<BonusRewardData> shownRewards = _rewards;
  const ChestColor color = _chestColor;
  // Paid, moved on and written before the popup: a kill or a window's end under it neither pays again nor loses it.
  RewardsProgressBarService::StagePayout payout = _service->CollectCurrentStage();
  // A stage that cannot be paid yet stays full until a later visit pays it.
  if (!payout.IsPaid) co_return;
  _analytics->LogEvent(RewardsProgressBarGiftClaimedEvent(target));
  // Two or more shown rewards open the chest popup, a single one the plain claim popup. Both waits
  // end before the bar is changed to the next stage.
  if (shownRewards.size() > 1) {
    co_await _popups->ShowColoredChestPopup(
        _rewardIconPanel->RewardIconPosition(), color, std::move(payout.Rewards), [] {},
        ChestAnimationPlacement::ProgressBarStageFinished);
  } else {
    co_await _popups->ShowClaimRewardsPopup(std::move(payout.Rewards), /*isInApp=*/false);
  }
  // After the last stage there is no next one to show, so the reset takes over and the code below
  // is skipped.
  if (payout.IsCompleted) {
    ResetProgressBar(RewardsProgressBarBehaviour::EventCompleted).Forget();
    co_return;
  }
  const RewardsProgressBarStage& stage = _manager->CurrentProgressBarStage();
  _progressPanel->SetProgress(_manager->CurrentProgress(), _manager->CurrentProgress(), stage.StageTargetAmount, true)
      .Forget();
  _rewards = _service->GetCurrentStageRewards();
  _chestColor = _service->GetCurrentStageChestColor();
  _audio->PlaySound(MetaVfxSounds::SpendStarBegin).Forget();
  // Has to come before SetupInternal, which sets the same icon panel without animation.
  // SetupInternal then brings the buttons, task icon and message in line with the new stage.
  co_await _rewardIconPanel->SetupAnimated(_rewards, _chestColor);
  SetupInternal();
  // Calls back into this method through PlayIncreaseProgress, so one visit can pay several stages
  // in turn. The chain ends when nothing is left to add, a stage isn't reached or can't be paid,
  // or the last stage is completed.
  co_await PlayIncreaseProgress(/*withAnimationEffect=*/false);
}

// The order matters: the bar is hidden before its contents change, and the old handlers are
// dropped before the timer is reset, so they don't react to the states the timer sends on the way.
// SetupInternal then subscribes anew. If the manager is still inactive, the final show returns
// without doing anything and the bar stays hidden until the opening countdown finishes.
Task<> BaseRewardsProgressBarView::ResetProgressBar(RewardsProgressBarBehaviour behaviour) {
  co_await PlayHideAnimation(behaviour);
  _subscriptions.Clear();
  _manager->ResetProgressBarTimer();
  SetupInternal();
  PlayShowAnimation(behaviour, /*immediately=*/false).Forget();
}

// The tooltip and the message

Task<> BaseRewardsProgressBarView::ShowChestRewards() {
  _audio->PlaySound(UiSounds::Click).Forget();
  // Off until the tooltip is gone, so a second click can't open another one over it.
  DeactivateRewardButton();
  std::vector<ChestRewardPair> rewards;
  // Cards that the generator would not give are left out.
  for (const BonusRewardData& reward : _rewards)
    if (reward.Type != BonusType::CollectionCards || reward.Amount > 0)
      rewards.emplace_back(reward.Type, reward.Amount);
  // Made anew for each click and destroyed below, also when the tooltip is missing or its
  // Initialize fails.
  Node& node = Instantiate(*_chestRewardsPopupTemplate, GetNode());
  const Ref<ChestRewardsPopup> tooltip = node.GetComponent<ChestRewardsPopup>();
  if (tooltip && tooltip->Initialize(_rewardIconButton->PinPoint(), std::move(rewards))) {
    // Any popup that opens or closes takes the tooltip away.
    const Disposable popups = _panels->Panels().OnCountChanged().Subscribe([tooltip](int) {
      if (tooltip) tooltip->HidePanel();
    });
    // The popup subscription lives as long as this wait and ends with the block, before the node
    // is destroyed.
    co_await tooltip->ShowAndWaitForHideAsync();
  }
  node.Destroy();
  // Asks the current stage again instead of switching the button on, since the stage may have
  // changed while the tooltip was open.
  TryActivateRewardButton();
}

Task<> BaseRewardsProgressBarView::ShowTaskInfo() {
  _audio->PlaySound(UiSounds::Click).Forget();
  _analytics->LogEvent(TutorProgressbarShownEvent(TutorProgressbarShownEvent::TutorType::Heads));
  DeactivateRewardButton();
  SetTaskInfoButtonsActive(false);
  // A cancelled source stays cancelled, so each message gets its own; OnDestroy cancels the
  // latest.
  _taskMessage = CancellationSource();
  const CancellationToken token = _taskMessage.Token();
  const Vec3 point = _infoPoint->GetNode().Position();
  // The reward button comes back through the callback, while the info button stays off until the
  // whole wait is over.
  co_await _messageContainer->ShowAndWaitForHideAsync({point.x, point.y}, [this] { TryActivateRewardButton(); }, token);
  // Checks the local token, which outlives the view's members, so that a destroyed view's buttons
  // aren't touched.
  if (!token.IsCancellationRequested()) SetTaskInfoButtonsActive(true);
}

// The skins

void RegularRewardsProgressBarView::Describe(Type<RegularRewardsProgressBarView>& type) {
  type.Bases<BaseRewardsProgressBarView>();
  type.Field("_contentRect", &RegularRewardsProgressBarView::_contentRect);
  type.Field("_hud", &RegularRewardsProgressBarView::_hud);
  type.Field("_lowerItemsOffset", &RegularRewardsProgressBarView::_lowerItemsOffset);
  type.Field("_lowerItemsAndroidOffset", &RegularRewardsProgressBarView::_lowerItemsAndroidOffset);
}

void RegularRewardsProgressBarView::SetOffsetPositions() {
  // Runs first because it sets _shownY to the bare offset, to which the bar's place is added
  // below: an offset of 40 and a place of -120 give -80.
  BaseRewardsProgressBarView::SetOffsetPositions();
  RectTransform& rect = Rect();
  // The bar rests in its place under the HUD, and hides up behind it and off the screen.
  _shownY = rect.AnchoredPosition().y + _shownY;
  // With a HUD of 200, a bar of 100 and a place of -120, the bar hides at 180.
  _hiddenY = _hud->Size().y + rect.Size().y + rect.AnchoredPosition().y;
  // A missing item still gets an entry of 0, which keeps the indexes in step with
  // _lowerItemsTransform for MoveLowerItems.
  _restingY.clear();
  for (const Ref<RectTransform>& item : _lowerItemsTransform)
    _restingY.push_back(item ? item->AnchoredPosition().y : 0);
  // The device reports itself as Android: its offset applies below a notch.
  const float androidOffset = ScreenOffsetUtils::GetSafeAreaTopHeight() > 1 ? _lowerItemsAndroidOffset : 0;
  // With a content height of 150 and the default offsets, the items move by -199 without a notch
  // and by -174 with one, as the negative Android offset shortens the way.
  _loweredY = -(_contentRect->Size().y + androidOffset) + _lowerItemsOffset;
  // Last, because the lines above read the bar's layout place, which this overwrites. It also
  // matches _isShown, which starts as false.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _hiddenY});
}

void SpaceLeagueRewardsProgressBarView::Describe(Type<SpaceLeagueRewardsProgressBarView>& type) {
  type.Bases<BaseRewardsProgressBarView>();
  type.Field("_contentRect", &SpaceLeagueRewardsProgressBarView::_contentRect);
  type.Field("_lowerItemsOffset", &SpaceLeagueRewardsProgressBarView::_lowerItemsOffset);
}

void SpaceLeagueRewardsProgressBarView::SetOffsetPositions() {
  BaseRewardsProgressBarView::SetOffsetPositions();
  RectTransform& rect = Rect();
  // As in the regular skin, the base offset is added to the bar's place. For the hidden place, a
  // height of 100 gives 100 when the bar rests at -60, and 120 when it rests at 20.
  _shownY = rect.AnchoredPosition().y + _shownY;
  // Its own height above the top edge: the page rests it under the rank plate, where its own height above its place
  // would leave it lying over the plate.
  _hiddenY = rect.Size().y + std::max(rect.AnchoredPosition().y, 0.f);
  _restingY.clear();
  for (const Ref<RectTransform>& item : _lowerItemsTransform)
    _restingY.push_back(item ? item->AnchoredPosition().y : 0);
  // The default offset is positive here and shortens the move: a content height of 150 gives -92,
  // so the items go down by less than that height.
  _loweredY = -_contentRect->Size().y + _lowerItemsOffset;
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _hiddenY});
}

}  // namespace Kelvane::Zovavod
