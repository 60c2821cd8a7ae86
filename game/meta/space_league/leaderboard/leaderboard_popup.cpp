/*
 * Shows the space league's board, follows the round's timer and hands out the prize when the round
 * is over. `Initialize` has `BuildRows` make the rows, which also settles the result type and the
 * prize, and then either shows the results at once or waits for the timer to finish. Both ways
 * lead to `ShowResults` and, through the bottom panel's button, to `ProcessPrize`, which claims
 * and hides the popup. `_resultsShown` keeps the finish from running twice, and `_claimed` does
 * the same for the claim. `_marketItemPosition`, computed with the rows, is where the list scrolls
 * to.
 */
#include "game/meta/space_league/leaderboard/leaderboard_popup.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/analytics/space_league_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/space_league/leaderboard/finished_panels.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/text/timer_formatter.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum LeaderboardResult;

// The remaining results, both kinds of continue and `Close`, bring nothing to pay.
bool IsPrize(LeaderboardResult result) {
  return result == GetReward || result == GetChest || result == GetChestAndLeaveSpaceMode ||
         result == GetRewardAndLeaveSpaceMode;
}

}  // namespace

void LeaderboardPopup::Describe(Type<LeaderboardPopup>& type) {
  using Self = LeaderboardPopup;
  type.Bases<BaseGenericPopup>();
  type.Field("_headerText", &Self::_headerText);
  type.Field("_headerTextKey", &Self::_headerTextKey);
  type.Field("_closeButton", &Self::_closeButton);
  type.Field("_timerText", &Self::_timerText);
  type.Field("_itemPrototype", &Self::_itemPrototype);
  type.Field("_markedItemPrototype", &Self::_markedItemPrototype);
  type.Field("_itemsRoot", &Self::_itemsRoot);
  type.Field("_scrollRect", &Self::_scrollRect);
  type.Field("_topPlaceImages", &Self::_topPlaceImages);
  type.Field("_chestIconsContainer", &Self::_chestIconsContainer);
  type.Field("_rewardViewSource", &Self::_rewardViewSource);
  type.Field("_finishTopPanel", &Self::_finishTopPanel);
  type.Field("_finishBottomPanel", &Self::_finishBottomPanel);
  type.Field("_chestStartPoint", &Self::_chestStartPoint);
  type.Field("_youTextKey", &Self::_youTextKey);
  type.Field("_leaderboardRect", &Self::_leaderboardRect);
  type.Field("_chestRewardsPopupTemplate", &Self::_chestRewardsPopupTemplate);
  type.Field("_rivals", &Self::_rivals);
  type.Field("_playerPicture", &Self::_playerPicture);
}

void LeaderboardPopup::Construct(ILeaderboardProgress& leaderboardProgress, ISpaceLeagueTimer& timer,
                                 MetaLocationsSwitcher& locationsSwitcher, Core::AnalyticsService& analytics,
                                 PopupsController& popups, AppliedRewardsProvider& appliedRewards) {
  _leaderboardProgress = &leaderboardProgress;
  _timer = &timer;
  _locationsSwitcher = &locationsSwitcher;
  _analytics = &analytics;
  _popups = &popups;
  _appliedRewards = &appliedRewards;
}

void LeaderboardPopup::Initialize() {
  // The flags of an earlier showing are cleared first, since a `_claimed` left true would make
  // `ProcessPrize` return at once.
  _claimed = false;
  _resultsShown = false;
  SetCloseInteractable(true);
  BaseGenericPopup::Initialize();
  _headerText->SetText(_localizer->Translate(_headerTextKey));
  // Has to precede `BuildRows`, which ends by calling `Configure` on this panel, and that needs
  // the localizer stored here.
  _finishTopPanel->Initialize(*_localizer);
  BuildRows();
  // Reads the result type that `BuildRows` has just set, so the two cannot change places. It
  // decides whether the button says continue or claim.
  const bool isContinue = _resultType == Continue || _resultType == ContinueAndLeaveSpaceMode;
  _finishBottomPanel->Initialize(*_localizer, Audio(), isContinue);
  KeepWhileShown(_finishBottomPanel->Clicked().Subscribe([this] { ProcessPrize().Forget(); }));
  // A round whose time is out is over, although its timer may not have said so yet.
  if (_timer->IsExpired()) {
    // Marked as shown before anything is started. This path returns without subscribing to the
    // timer, so `OnTimer` has no part in it.
    _resultsShown = true;
    SetCloseInteractable(false);
    if (_resultType == GetReward || _resultType == GetChest)
      Audio().PlaySound(MetaVfxSounds::SpaceLeagueRewards).Forget();
    ShowResults(/*instantly=*/true).Forget();
    LogMissionFinished();
    return;
  }
  _timerText->SetText(TimerText(_timer->CurrentValue()));
  _timerDisposable = _timer->OnChanged().Subscribe([this](const SpaceLeagueTimerData& data) { OnTimer(data); });
  SetScrollPosition(/*afterFrame=*/true).Forget();
}

void LeaderboardPopup::DeInitialize() {
  BaseGenericPopup::DeInitialize();
  // Ends the timer subscription in case the popup closes before the round does.
  _timerDisposable.Dispose();
  _chestButtons.clear();
}

void LeaderboardPopup::BuildRows() {
  // Walks a copy of the child list, because destroying children may change the list itself.
  for (const auto& child : std::vector(_itemsRoot->Children())) child->Destroy();
  _chestButtons.clear();
  const LeaderboardProgressData data = _leaderboardProgress->GetLeaderboardProgress();
  _playerPlace = data.PlaceOnBoard;
  // A player below every row has no prize, and goes on to the next round as one without a prize does.
  _resultType = LeaveSpaceLeagueMode ? ContinueAndLeaveSpaceMode : Continue;
  _prize.clear();
  std::vector<LeaderboardPrizeEntry> entries;
  size_t playerIndex = 0;
  for (size_t i = 0; i < data.Items.size(); ++i) {
    const LeaderboardItemData& row = data.Items[i];
    // A place of zero or less means that the player is not on the board, and then no row is
    // marked.
    const bool isPlayer = _playerPlace > 0 && row.Place == _playerPlace;
    Node& node = Instantiate(isPlayer ? *_markedItemPrototype : *_itemPrototype, *_itemsRoot);
    LeaderboardPopupItem& view = node.RequireComponent<LeaderboardPopupItem>();
    view.SetPlaceNumber(row.Place);
    view.SetPointCount(row.Points);
    if (!isPlayer) {
      // A place without a configured rival leaves the row's name and picture as the template has
      // them.
      if (const LeaderboardRival* rival = RivalOfPlace(_rivals, row.Place)) view.SetRival(rival->Name, rival->Picture);
    }
    SetupChestButton(view, row);
    // A chest takes precedence: its row shows the chest alone, and the rewards inside it are
    // listed by the tooltip instead.
    if (row.HasChest) {
      const LeaderboardTopItemData* top = _topPlaceImages.GetDataByPlace(row.Place);
      if (!top) Log::Error(fmt::format("Leaderboard popup: place {} has a chest and no medal", row.Place));
      // Without a medal entry the chest colour is derived from the place, so the row still gets
      // its chest after the error is logged, but no place image.
      const std::string chest = _chestIconsContainer.GetIcon(top ? top->ChestColor : ChestColorOfPlace(row.Place));
      if (top) view.SetPlaceImage(top->PlaceImage);
      view.AddChestData(chest);
      if (isPlayer) {
        _resultType = LeaveSpaceLeagueMode ? GetChestAndLeaveSpaceMode : GetChest;
        // The raw rewards are kept here and turned into payable ones at the claim. The results
        // header gets a single chest entry without a count, however many rewards the chest holds.
        _prize = row.Rewards;
        entries.emplace_back(chest, std::nullopt);
        const Vec3 start = _chestStartPoint->Position();
        _chestDataSet.OnNext({{start.x, start.y}, ChestColorOfPlace(row.Place)});
      }
    } else if (!row.Rewards.empty()) {
      // Each as it was given, also two of one kind.
      for (const LeaderboardRewardData& reward : row.Rewards) {
        const std::string sprite = _rewardViewSource->GetSprite(reward.Booster);
        view.AddRewardData(sprite, reward.Count);
        if (isPlayer) entries.emplace_back(sprite, reward.Count);
      }
      if (isPlayer) {
        _resultType = LeaveSpaceLeagueMode ? GetRewardAndLeaveSpaceMode : GetReward;
        _prize = row.Rewards;
      }
    }
    if (isPlayer) {
      // The marked template may carry the plain row component; the row then works but has no "you"
      // text or picture.
      if (auto* marked = dynamic_cast<LeaderboardPopupMarkedItem*>(&view)) {
        marked->SetYouText(_localizer->Translate(_youTextKey));
        marked->SetRival(_localizer->Translate(_youTextKey), _playerPicture);
      }
      playerIndex = i;
    }
  }
  // Called once after the loop, so a player without a row still gets a header, with no prizes.
  _finishTopPanel->Configure(_playerPlace, entries);
  // A board of one row shows that row at the top.
  const size_t rows = data.Items.size();
  // Maps the row index to a scroll position where 1 is the top and 0 the bottom. With 5 rows,
  // index 0 gives 1, index 1 gives 0.75 and index 4 gives 0. The check on the count avoids
  // dividing by zero, and a player without a row counts as index 0, so the list shows its top.
  _marketItemPosition = rows > 1 ? 1.f - static_cast<float>(playerIndex) / static_cast<float>(rows - 1) : 1.f;
}

void LeaderboardPopup::SetupChestButton(LeaderboardPopupItem& view, const LeaderboardItemData& row) {
  const auto buttons = view.GetNode().GetComponentsInChildren<LeaderboardChestRewardsPanelOpenButton>();
  if (buttons.empty()) return;
  if (_scrollRect) buttons.front()->InitializeLeaderboardRect(_scrollRect->GetNode().RequireComponent<RectTransform>());
  const Ref<BaseTooltipButton> button(*buttons.front());
  // A row without a chest has its button switched off and is not added to `_chestButtons`, so
  // `SetChestButtonsInteractable` cannot switch it on later.
  button->SetButtonInteractive(row.HasChest);
  if (!row.HasChest) return;
  std::vector<ChestRewardPair> pairs;
  for (const LeaderboardRewardData& reward : row.Rewards) {
    // Empty kinds and counts below 1 are left out of the tooltip; `_prize` is not affected by
    // this.
    if (reward.Booster != BonusType::None && reward.Count > 0) pairs.emplace_back(reward.Booster, reward.Count);
  }
  _chestButtons.push_back(button);
  KeepWhileShown(button->ButtonClicked().Subscribe(
      [this, pairs](const Ref<BaseTooltipButton>& clicked) { OpenChestTooltip(clicked, pairs).Forget(); }));
}

// Runs for as long as one tooltip lives. The chest buttons are off during that time, so a second
// tooltip cannot be opened over the first. Button and rewards are taken by value because the
// coroutine outlives the click.
Task<> LeaderboardPopup::OpenChestTooltip(Ref<BaseTooltipButton> button, std::vector<ChestRewardPair> rewards) {
  Audio().PlaySound(UiSounds::Click).Forget();
  SetChestButtonsInteractable(false);
  Node& node = Instantiate(*_chestRewardsPopupTemplate, _leaderboardRect ? *_leaderboardRect : GetNode());
  const Ref<ChestRewardsPopup> tooltip = node.GetComponent<ChestRewardsPopup>();
  // If the template has no tooltip component, the button is gone or `Initialize` refuses, the wait
  // is skipped and the cleanup below still runs.
  if (tooltip && button && tooltip->Initialize(button->PinPoint(), std::move(rewards))) {
    // Lets `OnTimer` hide the tooltip when the round ends; it is cleared again before the node is
    // destroyed.
    _openTooltip = tooltip;
    // Another popup over the board takes the tooltip away.
    const Disposable popupsChanged = _popups->ActivePopups().OnCountChanged().Subscribe([tooltip](int) {
      if (tooltip) tooltip->HidePanel();
    });
    co_await tooltip->ShowAndWaitForHideAsync();
  }
  _openTooltip = nullptr;
  node.Destroy();
  SetChestButtonsInteractable(true);
}

void LeaderboardPopup::SetChestButtonsInteractable(bool isInteractable) {
  for (const Ref<BaseTooltipButton>& button : _chestButtons) {
    if (button) button->SetButtonInteractive(isInteractable);
  }
}

void LeaderboardPopup::OnTimer(const SpaceLeagueTimerData& data) {
  _timerText->SetText(TimerText(data.Seconds));
  // The text is refreshed even on the last tick, but the finish runs once: further ticks in the
  // finished state stop here.
  if (data.State != SpaceLeagueTimerState::Finished || _resultsShown) return;
  _resultsShown = true;
  // From here on the player leaves through the results button, which leads to the claim.
  SetCloseInteractable(false);
  // Hiding the panel ends the wait in `OpenChestTooltip`, which then does its own cleanup.
  if (_openTooltip) _openTooltip->HidePanel();
  LogMissionFinished();
  FinishAnimated().Forget();
}

// Keeps the timer subscription until the results are in place, so the round's timer text can still
// update while it fades. Ticks that arrive meanwhile are held back by `_resultsShown`.
Task<> LeaderboardPopup::FinishAnimated() {
  co_await ShowResults(/*instantly=*/false);
  _timerDisposable.Dispose();
}

// Both panels move at the same time, and the task ends when the slower one is done. The bottom
// panel's callback scrolls the list again, because the viewport's height has changed.
Task<> LeaderboardPopup::ShowResults(bool instantly) {
  // Shown at once, the panel is laid out by the next frame; rising, it is placed at each step.
  co_await WhenAll(_finishTopPanel->Show(instantly), _finishBottomPanel->Show(instantly, [this, instantly] {
    SetScrollPosition(/*afterFrame=*/instantly).Forget();
  }));
}

void LeaderboardPopup::LogMissionFinished() { _analytics->LogEvent(SpaceMissionFinishedEvent(_playerPlace)); }

// Runs in a fixed order: prepare the next location if the mode is being left, claim, publish the
// rewards, hide. A failure in the first two puts `_claimed` and the button back; after success
// `_claimed` stays true while the popup hides.
Task<> LeaderboardPopup::ProcessPrize() {
  // One claim: a second tap while the first is on its way, or as the popup hides, does nothing.
  if (_claimed) co_return;
  _claimed = true;
  _finishBottomPanel->SetInteractable(false);
  if (LeaveSpaceLeagueMode && !co_await _locationsSwitcher->TryCacheNextLocation()) {
    // The farm cannot be shown yet: nothing is paid or ended, and the player may try again.
    _claimed = false;
    _finishBottomPanel->SetInteractable(true);
    co_return;
  }
  if (_resultType != Close) {
    // The prize is made only now, so that looking at the board pays nothing; it is paid with the round's end, in one
    // step that a kill cannot split. A round without a prize ends the same way, paying nothing.
    std::vector<BonusRewardData> prize =
        IsPrize(_resultType) ? _appliedRewards->CreateLeaderboardRewards(_prize) : std::vector<BonusRewardData>();
    // The list is moved into `SetRewards` further down, so it has to be handed to the claim before
    // that.
    if (!_leaderboardProgress->ClaimPrize(prize, LeaveSpaceLeagueMode)) {
      // Nothing was paid or ended; the player may try again.
      _claimed = false;
      _finishBottomPanel->SetInteractable(true);
      co_return;
    }
    if (IsPrize(_resultType)) {
      // The claim popup that follows shows what was paid.
      _appliedRewards->SetRewards(AppliedRewardSource::SpaceLeagueLeaderBoard, std::move(prize));
      _analytics->LogEvent(SpacePrizeClaimedEvent());
    }
  }
  HideWithResult({_resultType});
}

// With `afterFrame` false there is no wait, which suits the rising panel, as it calls this at each
// step of its tween.
Task<> LeaderboardPopup::SetScrollPosition(bool afterFrame) {
  // The rows are laid out as the frame they were made in is drawn.
  if (afterFrame) {
    co_await NextFrame();
    co_await Yield(FramePhase::LateUpdate);
  }
  if (_scrollRect) _scrollRect->ScrollToNormalized(_marketItemPosition);
}

// The close button is optional; a template without one is accepted.
void LeaderboardPopup::SetCloseInteractable(bool isInteractable) {
  if (_closeButton) _closeButton->GetNode().RequireComponent<Button>().Interactable = isInteractable;
}

std::string LeaderboardPopup::TimerText(int64_t seconds) const {
  return TimerFormatter::MakeTimerText(*_localizer, seconds);
}

}  // namespace Kelvane::Zovavod
