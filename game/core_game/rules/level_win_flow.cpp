#include "game/core_game/rules/level_win_flow.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/rules/game_state.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_flow_sounds.hpp"
#include "game/core_game/rules/level_mode_rules.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/levels/saved_level.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/zovavod_pass/zovavod_pass_accrual.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

LevelWinFlow::LevelWinFlow(LevelState& levelState, GameState& gameState, LevelExit& exit, LevelFlowSounds& sounds,
                           PopupsController& popups, CommonLevelsProgress& levelsProgress, LevelModeRules& modeRules,
                           BoostersProfile& boostersProfile, TovrikServiceWrapper& campaigns,
                           Core::BlurController& blur, Core::VibrationService& vibration,
                           Core::AnalyticsService& analytics, AnalyticsHelper& analyticsHelper,
                           ZovavodPassAccrual& passAccrual,
                           Named<Core::ProgressChestProcessor, Core::Ids::ProgressChestId> progressChest,
                           DailyLevelCourse& daily)
    : _levelState(levelState),
      _gameState(gameState),
      _exit(exit),
      _sounds(sounds),
      _popups(popups),
      _levelsProgress(levelsProgress),
      _modeRules(modeRules),
      _boostersProfile(boostersProfile),
      _campaigns(campaigns),
      _blur(blur),
      _vibration(vibration),
      _analytics(analytics),
      _analyticsHelper(analyticsHelper),
      _passAccrual(passAccrual),
      _progressChest(progressChest),
      _daily(daily) {
  GetScope().Own(levelState.OnWon().Subscribe([this] { Run().Forget(); }));
}

Task<> LevelWinFlow::Run() {
  constexpr float WinDelay = 1.5f;
  const int levelNumber = _levelState.LevelInfoNumber();
  // On the disk before the win is, so that a kill between the two never leaves this level's save to the next level.
  _levelsProgress.GetSavedLevel() = {};
  _levelsProgress.WriteSavedLevel(/*immediately=*/true);
  // A document tried out from the level editor is no level of the player's, and a daily level passes its day and
  // nothing else: neither pays nor counts anything of the regular game.
  const bool isDaily = _levelsProgress.IsDailyLevel();
  const bool counts = !_exit.IsPreview() && !isDaily;
  if (isDaily) {
    _modeRules.ReportWin(levelNumber);
    // The videos that revived this level are its own, as in every other track.
    _boostersProfile.ResetReviveUsed();
  }
  if (counts) {
    // The win's stars and its count first, together; each of the rest costs only itself should it fail.
    _modeRules.SettleWin();
    _boostersProfile.ResetReviveUsed();
    const LevelType type = _levelState.CurrentLevel() ? _levelState.CurrentLevel()->LevelType : LevelType::Standard;
    RunAndLogFailure([&] { _passAccrual.AddForWonLevel(type); });
    RunAndLogFailure([&] { _progressChest.AddProgress(); });
    RunAndLogFailure([&] { _analyticsHelper.LogUserProperties(levelNumber); });
  }

  co_await Delay(WinDelay, Clock::Unscaled);
  if (counts) co_await _campaigns.RequestCampaign("level_won");
  _vibration.PerformHaptic(Core::HapticType::LightImpact);
  _sounds.Win();
  if (counts) {
    _analytics.LogEvent(LevelCompleteEvent(levelNumber, _analyticsHelper.GetLevelMode()));
    _modeRules.ReportWin(levelNumber);
  }

  _exit.RecordWin(_levelsProgress.LevelsPassed().Value());
  const Disposable hold = _gameState.Hold();
  const Disposable blur = _blur.Blur();
  _levelState.ShowWinScreen();
  _sounds.StopLevelSounds();
  co_await _popups.ShowWin([this] { Continue().Forget(); });
  _levelState.LeaveWinScreen();
}

Task<> LevelWinFlow::Continue() {
  if (_exit.IsPreview()) co_return _exit.Finish({.Type = ZovavodResultType::EndPreview});
  if (_levelsProgress.IsDailyLevel()) {
    co_await _daily.Report(DailyLevelButton::MenuFromWin);
    co_return _exit.Finish({.Type = ZovavodResultType::Home});
  }
  _sounds.ResumeMusic();
  ZovavodResult result{.Type = ZovavodResultType::Win, .TovrikSpotName = "win_screen_next_level"};
  if (!_levelsProgress.CurrentTleFinished()) {
    const LevelType nextType = co_await _levelsProgress.GetLevelType(true);
    result.TovrikParams["levelType"] = Strings::ToLower(NameOf(nextType));
    _analytics.LogEvent(WinScreenNextLevelEvent(nextType));
  }
  _exit.Finish(result);
}

}  // namespace Kelvane::Zovavod
