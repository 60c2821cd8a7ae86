/*
 * Takes a level from loading to play in two steps. InitializeAsync resets the level once the view
 * is ready and has the game state watch it; Begin then either starts BeginAsync or, with no
 * current level, finishes with the Home result. BeginAsync reports the opening, may request a
 * campaign, and only then reports the start and turns on the sounds.
 */
#include "game/core_game/scene/level_opening.hpp"

#include "core/analytics/analytics_service.hpp"
#include "engine/async/waits.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/rules/game_state.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_flow_sounds.hpp"
#include "game/core_game/rules/level_mode_rules.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/scene/core_game_view_controller.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

LevelOpening::LevelOpening(LevelState& levelState, GameState& gameState, ILevelStack& levelStack, LevelExit& exit,
                           LevelFlowSounds& sounds, LevelModeRules& modeRules, CoreGameViewController& viewController,
                           TokenArgs& args, CommonLevelsProgress& levelsProgress, TovrikServiceWrapper& campaigns,
                           PurchasesRewardClaimer& rewardClaimer, Core::AnalyticsService& analytics,
                           AnalyticsHelper& analyticsHelper)
    : _levelState(levelState),
      _gameState(gameState),
      _levelStack(levelStack),
      _exit(exit),
      _sounds(sounds),
      _modeRules(modeRules),
      _viewController(viewController),
      _args(args),
      _levelsProgress(levelsProgress),
      _campaigns(campaigns),
      _rewardClaimer(rewardClaimer),
      _analytics(analytics),
      _analyticsHelper(analyticsHelper) {}

void LevelOpening::Describe(Type<LevelOpening>& type) { type.Bases<IInitializableAsync, IBeginable>(); }

Task<> LevelOpening::InitializeAsync() {
  // Nothing is reset or watched in this case; Begin still decides by CurrentLevel alone.
  if (_levelsProgress.CurrentTleFinished()) co_return;
  _sounds.StopLevelSounds();
  co_await WaitUntil([this] { return _viewController.Initialized(); });
  co_await _levelState.ResetLevel(false);
  // Watching starts only after the reset has completed, so the game state does not watch a
  // half-loaded level.
  _gameState.Watch();
  co_await NextFrame();
}

void LevelOpening::Begin() {
  if (_levelState.CurrentLevel()) {
    BeginAsync().Forget();
  } else {
    _exit.Finish({.Type = ZovavodResultType::Home});
  }
}

Task<> LevelOpening::BeginAsync() {
  // The scope owns the permission, so claiming stays allowed after this task has ended, for as
  // long as the scope lives.
  GetScope().Own(_rewardClaimer.AllowClaiming());
  const int levelNumber = _levelState.LevelInfoNumber();
  // A daily level has the calendar's reports alone, with properties of their own.
  const bool isDaily = _levelsProgress.IsDailyLevel();
  if (!isDaily) _analyticsHelper.LogUserProperties(levelNumber);
  // A restored level is not reported as opened again, though its start is still reported below.
  if (!_levelState.RestoredLevel()) {
    if (!isDaily) _analytics.LogEvent(LevelOpenEvent(levelNumber, _args.Source, _analyticsHelper.GetLevelMode()));
    _modeRules.ReportOpen(levelNumber, _args.Source);
  }

  if (!_args.TovrikSpotName.empty() && !_levelStack.IsFilled()) {
    // Lives to the end of this block, so the game is held during the request and free again before
    // the start is reported.
    const Disposable hold = _gameState.Hold();
    co_await _campaigns.RequestCampaign(_args.TovrikSpotName, _args.TovrikParams, nullptr, GetScope().Token())
        .UnlessCanceled();
  }
  _modeRules.ReportStart();
  _sounds.Begin();
}

}  // namespace Kelvane::Zovavod
