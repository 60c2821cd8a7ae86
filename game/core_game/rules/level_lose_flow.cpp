/*
 * Turns each loss announced by the level state into a delayed popup and carries out the player's
 * answer. Run waits, plays the losing sounds, logs the loss and then awaits the popup. A revive or
 * a play on goes back into the level state from Run itself, while restart and home come in through
 * callbacks that start tasks of their own and end in LevelExit::Finish. Daily levels branch off
 * from the regular reports on each of these paths.
 */
#include "game/core_game/rules/level_lose_flow.hpp"

#include "core/analytics/analytics_service.hpp"
#include "engine/async/waits.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_flow_sounds.hpp"
#include "game/core_game/rules/level_mode_rules.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/events/level_lose_delay_config.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/saved_level.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

LevelLoseFlow::LevelLoseFlow(LevelState& levelState, ILevelStack& levelStack, ILevelProgress& levelProgress,
                             LevelExit& exit, LevelFlowSounds& sounds, LevelModeRules& modeRules,
                             PopupsController& popups, CommonLevelsProgress& levelsProgress,
                             BoostersProfile& boostersProfile, BalanceConfig& balanceConfig,
                             LevelLoseDelayConfig& delays, Core::AnalyticsService& analytics,
                             AnalyticsHelper& analyticsHelper, DailyLevelCourse& daily)
    : _levelState(levelState),
      _levelStack(levelStack),
      _exit(exit),
      _sounds(sounds),
      _modeRules(modeRules),
      _popups(popups),
      _levelsProgress(levelsProgress),
      _boostersProfile(boostersProfile),
      _balanceConfig(balanceConfig),
      _delays(delays),
      _analytics(analytics),
      _analyticsHelper(analyticsHelper),
      _daily(daily) {
  // Run is a coroutine, so its task is detached here: the loss notification returns at the first
  // wait instead of lasting as long as the popup.
  GetScope().Own(levelState.OnLost().Subscribe([this](LevelLostReason reason) { Run(reason).Forget(); }));
  GetScope().Own(levelProgress.OnFarmerIndicatorValueChanged().Subscribe(
      [this] { _analytics.LogEvent(DedometrIncreasedEvent()); }));
}

Task<> LevelLoseFlow::Run(LevelLostReason reason) {
  // The length depends on both the current event and the reason. It is counted on the unscaled
  // clock, so the pause does not follow the game's time scale.
  co_await Delay(_delays.GetDelay(_levelsProgress.CurrentEvent(), reason), Clock::Unscaled);
  _sounds.Lose(reason);
  LogLoss(reason);

  // Chosen after the delay, from the state at that moment. The restart callback copies it, because
  // Restart has to know which popup the player turned down.
  const PopupType style = GetLevelLostPopupStyle(reason);
  const auto home = [this] { GoHome().Forget(); };
  const auto restart = [this, style] { Restart(style).Forget(); };
  const LoseResult result = (co_await _popups.ShowLoseByType(home, restart, style, reason)).Result;
  // Any other answer ends the flow here, with no resuming of the level: restart and home do their
  // work in the callbacks.
  if (result != LoseResult::PlayOn && result != LoseResult::Revive) co_return;
  // Sent for a play on as well as for a revive, and awaited before the sounds and the level
  // resume.
  if (_levelsProgress.IsDailyLevel()) co_await _daily.Report(DailyLevelButton::ReviveFromLose);
  _sounds.CarryOn();
  if (result == LoseResult::PlayOn) {
    _levelState.PlayOn();
  } else {
    _levelState.Revive();
  }
}

// The order of the tests decides. Unlimited revives win over everything, even a filled stack. A
// play on is offered only while the extra cell has not been added; after that a filled stack is
// treated like the other reasons. For example, StackFilled with the cell added and
// RevivedCurrentLevel set gives LoseAfterRevive.
PopupType LevelLoseFlow::GetLevelLostPopupStyle(LevelLostReason reason) const {
  if (_balanceConfig.UnlimitedRevives) return PopupType::LoseWithRevive;
  if (reason == LevelLostReason::StackFilled && !_levelStack.AddedCell()) return PopupType::LosePlayOn;
  return _levelsProgress.GetSavedLevel().RevivedCurrentLevel ? PopupType::LoseAfterRevive : PopupType::LoseWithRevive;
}

void LevelLoseFlow::LogLoss(LevelLostReason reason) const {
  // Dereferenced unchecked, so a current level has to be set when the delay is over.
  const LevelInfo& level = *_levelState.CurrentLevel();
  // A daily level reports to the calendar, and none of the regular game's level reports.
  if (_levelsProgress.IsDailyLevel()) {
    // For a daily level ReportLoss only tells the daily course that it failed; the number, the
    // text and the 0 are not used.
    _modeRules.ReportLoss(level.LevelNumber, DescriptionOf(reason), 0);
    return _analytics.LogEvent(LooseScreenShowEvent());
  }
  const Movables& stack = _levelStack.Animals();
  // Doubling what is left avoids a division that would round. With 20 animals in the level and 10
  // movables left, 20 >= 20 is the second half; with 11 left, 20 >= 22 fails and it is still the
  // first.
  const auto left = std::ssize(level.Movables) + std::ssize(stack);
  const bool isSecondHalf = std::ranges::count_if(level.AllLevelElements, IsAnimal) >= 2 * left;

  std::string reasonText = DescriptionOf(reason);
  const bool hasCart = std::ranges::count(stack, PropType::Cart, &Movable::PropType) > 0;
  // One cart in the stack is enough to split a reason into two texts, with and without the suffix.
  // A loss by the farmer's indicator keeps its plain text.
  if (hasCart && reason != LevelLostReason::FarmerIndicatorOut) reasonText += "Carts";

  _analytics.LogEvent(LevelFailedEvent(level.LevelNumber, reasonText, _analyticsHelper.GetLevelMode(),
                                       isSecondHalf ? FuuFactor::SecondHalf : FuuFactor::FirstHalf));
  _modeRules.ReportLoss(level.LevelNumber, reasonText, isSecondHalf ? 1 : 0);
  _analytics.LogEvent(LooseScreenShowEvent());
}

Task<> LevelLoseFlow::Restart(PopupType style) {
  // Tested first, so a preview ends without a restart sound, a report or a reset of the level.
  if (_exit.IsPreview()) {
    _sounds.StopLevelSounds();
    co_return _exit.Finish({.Type = ZovavodResultType::EndPreview});
  }
  // Awaited before StopLevelSounds and the reset on both paths below.
  co_await _sounds.Restart();
  if (_levelsProgress.IsDailyLevel()) {
    co_await _daily.Report(DailyLevelButton::RestartFromLose);
    _sounds.StopLevelSounds();
    _levelState.RestartLevel();
    co_return _exit.Finish({.Type = ZovavodResultType::RestartLose});
  }
  // Restarting from the play on popup counts as declining that offer, and gets its own event and
  // spot name. The two revive styles share the other pair.
  const bool declinedPlayOn = style == PopupType::LosePlayOn;
  if (declinedPlayOn) {
    _analytics.LogEvent(LoseScreenPlayOnCloseEvent(false));
  } else {
    _analytics.LogEvent(LoseScreenRestartEvent());
  }
  _sounds.StopLevelSounds();
  _levelState.RestartLevel();
  _exit.Finish({.Type = ZovavodResultType::RestartLose,
                .TovrikSpotName = declinedPlayOn ? "play_on_screen_closed" : "lose_screen_restart"});
}

// The level is reset before the first wait, so it no longer stands as lost while the daily report
// or the next level's type is pending. Unlike Restart, this also stops the music.
Task<> LevelLoseFlow::GoHome() {
  _levelState.RestartLevel();
  _sounds.StopLevelSounds();
  _sounds.StopMusic();
  if (_levelsProgress.IsDailyLevel()) {
    co_await _daily.Report(DailyLevelButton::MenuFromLose);
    co_return _exit.Finish({.Type = ZovavodResultType::Home});
  }
  // Fetched before the result is built, since the parameters carry the next level's type.
  const LevelType nextType = co_await _levelsProgress.GetLevelType(true);
  _exit.Finish(
      {.Type = ZovavodResultType::Home,
       .TovrikSpotName = _levelsProgress.IsSpaceLeague() ? "loseMainScreenOpenedSpace" : "loseMainScreenOpened",
       .TovrikParams = {{"mode", _analyticsHelper.GetLevelMode()},
                        {"levelNumber", _levelsProgress.CurrentLevelNumber()},
                        {"nextLevelType", NameOf(nextType)},
                        {"hintQuantity", _boostersProfile.GetQuantity(BonusType::Hint)},
                        {"shuffleQuantity", _boostersProfile.GetQuantity(BonusType::Shuffle)},
                        {"lampQuantity", _boostersProfile.GetQuantity(BonusType::NightLamp)},
                        {"timerQuantity", _boostersProfile.GetQuantity(BonusType::TimerClock)},
                        {"cellQuantity", _boostersProfile.GetQuantity(BonusType::AdditionalCell)},
                        {"reviveQuantity", _boostersProfile.GetQuantity(BonusType::Revive)}}});
}

}  // namespace Kelvane::Zovavod
