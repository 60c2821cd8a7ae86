#pragma once

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/reactive/subject.hpp"
#include "game/data/space_league/space_league_services.hpp"

namespace Kelvane::Zovavod {

class SpaceLeagueProgress;

/// The league round's countdown against the device's UTC clock. The expiry time is saved in the progress, so a round
/// runs on while the app is closed; a new timer is stopped until it is started, and then takes the saved round.
class SpaceLeagueTimer final : public ISpaceLeagueTimer, public IDisposable {
 public:
  SpaceLeagueTimer(ISpaceLeagueConfigProvider& configProvider, SpaceLeagueProgress& progress)
      : _configProvider(configProvider), _progress(progress) {}
  ~SpaceLeagueTimer() override { Dispose(); }

  SpaceLeagueTimerState CurrentState() const override { return _currentState; }
  int64_t CurrentValue() const override { return _currentValue; }
  Observable<SpaceLeagueTimerData> OnChanged() const override { return _onChanged; }
  /// Goes on with a saved running round, keeps a saved finished one finished, and otherwise starts a round of the
  /// board's length.
  void StartTimer() override;
  /// A new round of the board's length, from now.
  void RestartTimer() override;
  /// With `reset`, the stop is saved, so the next start begins a new round.
  void StopTimer(bool reset) override;
  void FinishTimer() override;
  bool IsExpired() const override;
  /// Stops the ticks and changes nothing else.
  void Dispose() override { _ticks.Dispose(); }

  /// The seconds to the expiry time, and the expiry time of a round of `seconds` from now.
  int64_t GetRemainingSeconds() const;
  int64_t GetExpireUnixTime(int64_t seconds) const;

 private:
  static int64_t Now();
  void Initialize();
  /// A round never has more left than its length: a clock turned back would stretch it, and a damaged save would never
  /// end it. The end so pulled in stays when the clock is put right, which then ends the round on its points.
  void KeepWithinARound();
  void Start();
  void Tick();
  void Save();
  void Send() const;

  ISpaceLeagueConfigProvider& _configProvider;
  SpaceLeagueProgress& _progress;
  Subject<SpaceLeagueTimerData> _onChanged;
  int64_t _expireUnixTime = 0;
  /// The length of the running round; 0 when it is not known.
  int64_t _roundSeconds = 0;
  Disposable _ticks;
  SpaceLeagueTimerState _currentState = SpaceLeagueTimerState::Stopped;
  int64_t _currentValue = 0;
};

}  // namespace Kelvane::Zovavod
