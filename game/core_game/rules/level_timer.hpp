#pragma once

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/level_lost_reason.hpp"

namespace Kelvane::Core {
class VibrationService;
}

namespace Kelvane::Zovavod {

class IActiveBoosters;
class BoostersConfig;
class GameModulesProfile;
class RuntimeManager;
struct SavedLevel;

/// The countdown of a timer level, with the two boosters that go with it. The level progress drives it; the HUD, the
/// lighting and the tutorials listen. In a level without a timer it stays silent.
class LevelTimer final : public Object {
 public:
  LevelTimer(BalanceConfig& balanceConfig, BoostersConfig& boostersConfig, GameModulesProfile& gameModulesProfile,
             IActiveBoosters& boosterActivator, RuntimeManager& runtimeManager,
             Core::VibrationService& vibrationService);

  /// A timer level has started, and has not said so before.
  Observable<> LevelWithTimer() const { return _levelWithTimer; }
  /// The seconds left, at every tick.
  Observable<int> OnTimerValueChanged() const { return _onTimerValueChanged; }
  /// The seconds left, when they are set while the countdown stands.
  Observable<int> OnTimerValueReset() const { return _onTimerValueReset; }
  /// Each once in a level, when its booster may be offered.
  Observable<> OnCanShowLamp() const { return _onCanShowLamp; }
  Observable<> OnCanShowClock() const { return _onCanShowClock; }
  Observable<> OnTimerLampActivated() const { return _onTimerLampActivated; }
  /// Time is up with everything on its way, so the level may still be won.
  Observable<> OnTimerOut() const { return _onTimerOut; }
  /// Time is up with something still standing in the paddock.
  Observable<> OnTimerOutLost() const { return _onTimerOutLost; }
  /// The level is lost by time.
  Observable<> OnExpired() const { return _onExpired; }

  /// Seconds left; -1 without a timer.
  int CurrentTimerValue() const { return _value; }
  int TotalTime() const { return _level ? _level->GetLevelTime(_balanceConfig) : 0; }
  /// The seconds that each tick takes off.
  int TimeSpeed() const { return _timeSpeed; }
  void SetTimeSpeed(int speed) { _timeSpeed = std::max(speed, 1); }

  /// Takes a level and its saved time, silently.
  void Reset(std::shared_ptr<LevelInfo> level, const SavedLevel& saved);
  /// Announces the time that the level starts with.
  void Present();
  void Save(SavedLevel& saved) const;
  /// Starts the countdown unless it runs.
  void StartTimer();
  void StopTimer();
  /// Stops the countdown, drops a time-up that is under way, and gives time back where the loss calls for it.
  void Revive(LevelLostReason reason);
  void ProcessLamp();
  void ActivateClockBooster();

 private:
  Task<> CountDown(CancellationToken token);
  Task<> TimeUp(CancellationToken token);
  Task<> CheckIfTimerEndedOnStart(CancellationToken token);
  Task<> WaitWhilePaused(CancellationToken token);
  void Announce(const Subject<int>& event);
  void OfferBoosters();
  bool HasElapsed(int percent) const;
  bool IsAnythingResting() const;

  BalanceConfig& _balanceConfig;
  BoostersConfig& _boostersConfig;
  GameModulesProfile& _gameModulesProfile;
  IActiveBoosters& _boosterActivator;
  RuntimeManager& _runtimeManager;
  Core::VibrationService& _vibrationService;

  std::shared_ptr<LevelInfo> _level;
  int _value = -1;
  int _timeSpeed = 1;
  bool _startedTimer = false;
  bool _activatedLamp = false;
  bool _showedLamp = false;
  bool _activatedClock = false;
  bool _showedClock = false;
  bool _clockTutorialTriggered = false;
  CancellationSource _countdown;
  CancellationSource _timeUp;

  Subject<> _levelWithTimer;
  Subject<int> _onTimerValueChanged;
  Subject<int> _onTimerValueReset;
  Subject<> _onCanShowLamp;
  Subject<> _onCanShowClock;
  Subject<> _onTimerLampActivated;
  Subject<> _onTimerOut;
  Subject<> _onTimerOutLost;
  Subject<> _onExpired;
};

}  // namespace Kelvane::Zovavod
