/*
 * Runs the pause of a level, asked for by the navigation key or by a lost focus. ShowPause is the
 * single gate: it marks the pause, hushes the level and opens the popup, whose buttons lead to
 * GoHome, Restart or ContinuePressed. The first two hand a result to the level exit, while the
 * last undoes the pause. Construct sets pointers that the handlers use, so it must come first, and
 * no pause opens before Begin. Subscriptions are gathered in one set.
 */
#include "game/core_game/hud/pause_flow.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/hud/level_spots.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

using Core::CategoryOf;

PauseFlow::PauseFlow(ILevelState& levelState, LevelExit& levelExit, LevelSpots& spots, PopupsController& popups,
                     Core::AudioService& audio, Core::AnalyticsService& analytics, TovrikServiceWrapper& tovrik,
                     PurchasesRewardClaimer& rewardClaimer, CommonLevelsProgress& levelsProgress,
                     Core::IPlatformNavigationStack& navigationStack)
    : _levelState(levelState),
      _levelExit(levelExit),
      _spots(spots),
      _popups(popups),
      _audio(audio),
      _analytics(analytics),
      _tovrik(tovrik),
      _rewardClaimer(rewardClaimer),
      _levelsProgress(levelsProgress),
      _navigationStack(navigationStack) {}

void PauseFlow::Describe(Type<PauseFlow>& type) {
  type.Bases<Core::IInitializableAsync, Core::IBeginable, IDisposable>();
}

void PauseFlow::Construct(LevelTimer& timer, BoosterActivator& boosters, RuntimeManager& runtime,
                          BalanceConfig& balance, PlayerProgress& playerProgress, DailyLevelCourse& daily) {
  _runtime = &runtime;
  _daily = &daily;
  _balance = &balance;
  _playerProgress = &playerProgress;

  // No pause while the time has run out or a booster is about to show its popup. The end of the
  // booster's campaign, a revival or playing on allows it again.
  const Observable<> refusals = timer.OnTimerOut().Merge(timer.OnTimerOutLost()).Merge(boosters.OnBeforePopupShow());
  const Observable<> permissions =
      boosters.CampaignEnded().Merge(_levelState.OnRevive().AsUnit()).Merge(_levelState.OnPlayOn());
  _disposables += refusals.Subscribe([this] { DisablePauseAccess(); });
  _disposables += permissions.Subscribe([this] { EnablePauseAccess(); });
  // The music comes back when the last popup has closed, and not in Continue, so it stays silent
  // while another popup is still open.
  _disposables += _popups.ActivePopups().OnCountChanged().Subscribe([this](int count) {
    if (count == 0) _audio.ResumeAllSoundsInCategory(CategoryOf<AmbientMusicCategory>).Forget();
  });
  _disposables += Host::Current().OnFocusChanged().Subscribe([this](bool focused) {
    if (!focused) OnFocusLost().Forget();
  });
}

Task<> PauseFlow::InitializeAsync() {
  // The block is kept with the subscriptions, so it does not end when this method returns.
  _disposables += _navigationStack.Block();
  return {};
}

void PauseFlow::Begin() {
  // Until this is set, a lost focus cannot open the pause either.
  _isAlreadyBegun = true;
  // Only now, because the exit service takes the key when the first module has loaded.
  _disposables += _navigationStack.Subscribe([this] { ShowPause(/*quiet=*/false).Forget(); });
}

Task<> PauseFlow::ShowPause(bool quiet) {
  if (!_isAlreadyBegun || !_canShowPause || _isPausing || _levelState.IsLevelStopped().Value()) co_return;
  // Set before the first wait, so a second key press or a lost focus cannot start another pause
  // while this one waits for a campaign or shows its popup.
  _isPausing = true;
  // Booster sounds end for good, while the music and the level's sounds are only paused and can be
  // resumed.
  _audio.StopAllSoundInCategory(CategoryOf<BoosterSounds>).Forget();
  _audio.PauseAllSoundsInCategory(CategoryOf<AmbientMusicCategory>).Forget();
  _audio.PauseAllSoundsInCategory(CategoryOf<InGameSounds>).Forget();
  _analytics.LogEvent(PauseScreenShowEvent());
  if (quiet) {
    // A pause from a lost focus opens its popup only after a running campaign and its rewards, and
    // so does not cover them.
    co_await WaitForEndOfCampaign();
    // The level may have ended meanwhile, and has a popup of its own then.
    if (_levelState.IsLevelStopped().Value()) co_return Continue();
  } else {
    _audio.PlaySound(UiSounds::Click).Forget();
  }
  if (!_levelsProgress.IsEventLevel()) _audio.PlaySound(AmbientSoundCategory::Ambient).Forget();

  try {
    co_await _popups.ShowPause([this] { GoHome().Forget(); }, [this] { Restart().Forget(); },
                               [this] { ContinuePressed(); });
  } catch (const Error&) {
    // Without this, a popup that failed to open would leave the pause marked as running, and every
    // later one would be turned away.
    Continue();
    throw;
  }
}

void PauseFlow::Continue() {
  _audio.StopSound(AmbientSoundCategory::Ambient).Forget();
  _audio.ResumeAllSoundsInCategory(CategoryOf<InGameSounds>).Forget();
  _isPausing = false;
}

// Only the player's own press is reported. Continue is also called when a pause is given up, which
// must not count as a press.
void PauseFlow::ContinuePressed() {
  if (_levelsProgress.IsDailyLevel()) _daily->Report(DailyLevelButton::ContinueFromPause).Forget();
  Continue();
}

Task<> PauseFlow::GoHome() {
  StopLevelSounds();
  if (_levelsProgress.IsDailyLevel()) {
    // The report is awaited, so that it is done before the exit begins.
    co_await _daily->Report(DailyLevelButton::MenuFromPause);
    co_return _levelExit.Finish({.Type = ZovavodResultType::Home});
  }
  // Collected before finishing, because the type of the next level has to be waited for.
  Core::SpotParameters parameters = co_await _spots.OnGoingHome();
  _levelExit.Finish({ZovavodResultType::Home, _spots.HomeSpot(), std::move(parameters)});
}

Task<> PauseFlow::Restart() {
  StopLevelSounds();
  _levelState.RestartLevel();
  // The level starts again once its sound has, and also when the sound could not play.
  try {
    co_await _audio.PlaySound(InGameSounds::Restart);
  } catch (const Error&) {
    Log::Exception(std::current_exception());
  }
  // Reached whether the sound played or failed, and before the daily branch, so both kinds of
  // restart are logged.
  _analytics.LogEvent(PauseScreenRestartEvent());
  if (_levelsProgress.IsDailyLevel()) {
    co_await _daily->Report(DailyLevelButton::RestartFromPause);
    co_return _levelExit.Finish({.Type = ZovavodResultType::RestartPause});
  }
  // In a preview, a restart ends the preview instead.
  _levelExit.Finish({_levelExit.IsPreview() ? ZovavodResultType::EndPreview : ZovavodResultType::RestartPause,
                     "pause_screen_restart"});
}

// Stops the sounds instead of pausing them, since neither way out returns to this run of the
// level.
void PauseFlow::StopLevelSounds() {
  _audio.StopAllSoundInCategory(CategoryOf<InGameSounds>).Forget();
  _audio.StopAllSoundInCategory(CategoryOf<AmbientMusicCategory>, /*duration=*/0).Forget();
}

Task<> PauseFlow::OnFocusLost() {
  // Set before the checks, so any loss of focus counts, even one that pauses nothing.
  _playerProgress->IsFirstGame = false;
  // An already paused game is left alone, so a second loss of focus adds no second Pause and
  // Resume to the pair below.
  if (_runtime->IsGamePaused() || !_levelState.IsGameLooping()) co_return;
  // With automatic pausing the popup opens; otherwise the game only stands still until campaigns
  // and rewards are done.
  if (_balance->AutoPauseEnabled) co_return co_await ShowPause(/*quiet=*/true);

  _runtime->Pause();
  // Resumes when the coroutine leaves this scope, also when the wait throws.
  const Disposable resume([this] { _runtime->Resume(); });
  co_await WaitForEndOfCampaign();
}

Task<> PauseFlow::WaitForEndOfCampaign() {
  {
    // The inner scope limits the lock to a single frame. Held through the waits below, it would
    // keep the player from using the campaign they wait for.
    const Disposable inputLock = Utilities::InputUtility::DisableEventSystem();
    co_await NextFrame();
  }
  // Checked after that frame, so a campaign that starts within it is waited for too. The rewards
  // come second, as a campaign may still add to them until it ends.
  co_await WaitUntil([this] { return !_tovrik.AnyCampaignInProgress(); });
  co_await _rewardClaimer.AwaitCompletion();
}

}  // namespace Kelvane::Zovavod
