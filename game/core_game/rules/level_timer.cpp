/*
 * Counts a level's seconds down, offers the lamp and clock boosters as time passes and decides
 * whether running out loses the level. Reset takes the level, Present announces it and StartTimer
 * starts the loop; the first must come before the others, which read _level. Two cancellation
 * sources split the work: _countdown stops the ticking, while _timeUp drops the ending that
 * follows it.
 */
#include "game/core_game/rules/level_timer.hpp"

#include "core/haptics/vibration_service.hpp"
#include "engine/async/waits.hpp"
#include "game/core_game/rules/active_boosters.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/boosters/boosters_config.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/levels/saved_level.hpp"

namespace Kelvane::Zovavod {

LevelTimer::LevelTimer(BalanceConfig& balanceConfig, BoostersConfig& boostersConfig,
                       GameModulesProfile& gameModulesProfile, IActiveBoosters& boosterActivator,
                       RuntimeManager& runtimeManager, Core::VibrationService& vibrationService)
    : _balanceConfig(balanceConfig),
      _boostersConfig(boostersConfig),
      _gameModulesProfile(gameModulesProfile),
      _boosterActivator(boosterActivator),
      _runtimeManager(runtimeManager),
      _vibrationService(vibrationService) {}

void LevelTimer::Reset(std::shared_ptr<LevelInfo> level, const SavedLevel& saved) {
  // Compared before _level is replaced. The first level takes both clock flags from the save,
  // another level number clears them, and a restart of the same level keeps them.
  if (!_level || _level->LevelNumber != level->LevelNumber) {
    _activatedClock = !_level && saved.ShownClock;
    _clockTutorialTriggered = !_level && saved.ClockTutorialTriggered;
  }
  _level = std::move(level);
  // A saved 0 is kept, not refilled, and CheckIfTimerEndedOnStart deals with it. TotalTime reads
  // _level, so this must follow the assignment above.
  _value = !_level->WithTimer ? -1 : saved.CurTimerValue < 0 ? TotalTime() : saved.CurTimerValue;
  _activatedLamp = saved.UsedLamp;
  _showedLamp = false;
  _showedClock = false;
  StopTimer();
  _timeUp.Renew();
}

void LevelTimer::Present() {
  if (!_level->WithTimer) return;
  if (!std::exchange(_clockTutorialTriggered, true)) _levelWithTimer.OnNext();
  CheckIfTimerEndedOnStart(_timeUp.Token()).Forget();
  Announce(_onTimerValueReset);
}

void LevelTimer::Save(SavedLevel& saved) const {
  saved.CurTimerValue = _value;
  saved.UsedLamp = _activatedLamp;
  saved.ShownClock = _activatedClock;
  saved.ClockTutorialTriggered = _clockTutorialTriggered;
}

void LevelTimer::StartTimer() {
  // The flag keeps a second call from starting another loop, which would take time off twice as
  // fast.
  if (_level->WithTimer && !std::exchange(_startedTimer, true)) CountDown(_countdown.Token()).Forget();
}

void LevelTimer::StopTimer() {
  _startedTimer = false;
  _countdown.Renew();
}

void LevelTimer::Revive(LevelLostReason reason) {
  constexpr int LeastAfterFullStack = 10;
  StopTimer();
  _timeUp.Renew();
  // After a full stack, 10 seconds left are replaced by half the level's time and 11 are kept. A
  // loss by time always gets the half: 121 in total gives 60.
  const bool needsTime = _value <= (reason == LevelLostReason::StackFilled ? LeastAfterFullStack : 0);
  if (!_level->WithTimer || (reason != LevelLostReason::TimerOut && !needsTime)) return;
  _value = TotalTime() / 2;
  Announce(_onTimerValueReset);
}

void LevelTimer::ProcessLamp() {
  _onTimerLampActivated.OnNext();
  _activatedLamp = true;
  OfferBoosters();
}

void LevelTimer::ActivateClockBooster() {
  // Multiplied before dividing, so the whole-number percentage is not lost. With 25 percent of 120
  // and 100 left, 130 is cut to 120.
  _value = std::min(_value + _boostersConfig.ClockTimeAddPercent * TotalTime() / 100, TotalTime());
  // A running countdown announces the new value at its next tick.
  if (!_startedTimer) Announce(_onTimerValueReset);
  _activatedClock = true;
}

Task<> LevelTimer::CountDown(CancellationToken token) {
  co_await Yield(FramePhase::EndOfFrame, token);
  Announce(_onTimerValueChanged);
  while (_value > 0) {
    co_await Delay(1, token);
    co_await WaitWhilePaused(token);
    // May pass zero: 2 left at a speed of 3 gives -1, which ends the loop.
    _value -= _timeSpeed;
    Announce(_onTimerValueChanged);
  }
  // Runs on the other source's token, so StopTimer does not cancel it but Reset and Revive do.
  co_await TimeUp(_timeUp.Renew());
}

Task<> LevelTimer::TimeUp(CancellationToken token) {
  // Brought back to 0, since Reset reads a negative saved value as no saved time and would give
  // the full time again.
  _value = 0;
  _vibrationService.PerformHaptic(Core::HapticType::Failure);
  if (IsAnythingResting()) {
    _onTimerOutLost.OnNext();
  } else {
    _onTimerOut.OnNext();
    // The farmer and the wolf walk as Swiping too, and never stop.
    const auto isOnItsWay = [](const auto& movable) {
      return (IsAnimal(*movable) && OnRoad(movable->State())) ||
             (IsSwipeable(movable->PropType) && movable->State() == ElementState::Swiping);
    };
    co_await WaitUntil([&] { return std::ranges::none_of(_level->Movables, isOnItsWay); }, token);
  }
  co_await NextFrame(token);
  co_await WaitWhilePaused(token);
  // If the last movables have left the field by now, time does not lose the level.
  if (!_level->Movables.empty()) _onExpired.OnNext();
}

Task<> LevelTimer::CheckIfTimerEndedOnStart(CancellationToken token) {
  co_await NextFrame(token);
  if (_value != 0) co_return;
  _vibrationService.PerformHaptic(Core::HapticType::Failure);
  if (!IsAnythingResting()) co_return;
  _onTimerOutLost.OnNext();
  _onExpired.OnNext();
}

Task<> LevelTimer::WaitWhilePaused(CancellationToken token) {
  return WaitUntil([this] { return !_runtimeManager.IsGamePaused(); }, token);
}

void LevelTimer::Announce(const Subject<int>& event) {
  event.OnNext(_value);
  OfferBoosters();
}

void LevelTimer::OfferBoosters() {
  const bool isLampDue = _activatedLamp || HasElapsed(_boostersConfig.DarknessPercentToShowLamp);
  // The exchange stands last, so the offer is marked as made only when it really goes out; while
  // the booster is active it stays open for a later call.
  if (isLampDue && !_boosterActivator.IsBoosterActive(BonusType::NightLamp) && !std::exchange(_showedLamp, true)) {
    _onCanShowLamp.OnNext();
  }
  const bool isClockDue = _gameModulesProfile.IsModuleUnlocked(GameModuleType::BoosterClock) &&
                          (_activatedClock || HasElapsed(_boostersConfig.TimerPercentToShowClock));
  if (isClockDue && !_boosterActivator.IsBoosterActive(BonusType::TimerClock) && !std::exchange(_showedClock, true)) {
    _onCanShowClock.OnNext();
  }
}

bool LevelTimer::HasElapsed(int percent) const {
  // With 120 in total and 75 percent, this turns true at 30 left: 3000 <= 3000. The first test
  // keeps a total of 0 from counting as elapsed.
  return TotalTime() > 0 && _value * 100 <= TotalTime() * (100 - percent);
}

bool LevelTimer::IsAnythingResting() const {
  return std::ranges::any_of(_level->Movables, [](const auto& movable) {
    return IsSwipeable(movable->PropType) && IsResting(movable->State());
  });
}

}  // namespace Kelvane::Zovavod
