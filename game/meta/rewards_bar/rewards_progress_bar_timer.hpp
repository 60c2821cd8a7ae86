#pragma once

#include <cstdint>

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/reactive/subject.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Zovavod {

class RewardsProgressBarConfig;
class RewardsProgressBarProfile;

/// A tick of the bar's countdown.
struct RewardsProgressBarTimerData {
  int64_t Seconds = 0;
  RewardsProgressBarTimerState State = RewardsProgressBarTimerState::Stopped;
};

/// The countdown of the bar's window on the farm, in UTC seconds, ticking once a second. It continues a saved
/// countdown, and saves its state and end into the bar's section whenever it starts, stops or finishes. A countdown
/// longer than the schedule's longest belongs to a clock that has been turned since it was computed: it finishes, and
/// its owner computes the window again from the clock.
class RewardsProgressBarTimer final : public IDisposable {
 public:
  RewardsProgressBarTimer(RewardsProgressBarProfile& profile, const RewardsProgressBarConfig& config)
      : _profile(profile), _config(config) {}

  void StartTimer();
  void StopTimer(bool reset);
  void RestartTimer();
  void FinishTimer();
  void InitializeTimer();
  int64_t GetRemainingSeconds() const;
  int64_t CalculateExpiringTime(int64_t seconds) const;

  Observable<RewardsProgressBarTimerData> OnTimerTick() const { return _tick; }
  int64_t CurrentValue() const { return _currentValue; }
  RewardsProgressBarTimerState CurrentState() const { return _currentState; }

  void Dispose() override { _ticker.Dispose(); }

 private:
  void StartInternal();
  void Tick();
  /// The seconds left; none once they are more than the longest countdown.
  int64_t Remaining() const;
  void Send(RewardsProgressBarTimerState state);
  void SaveTimerData();

  RewardsProgressBarProfile& _profile;
  const RewardsProgressBarConfig& _config;
  Subject<RewardsProgressBarTimerData> _tick;
  Disposable _ticker;
  int64_t _expiringTime = 0;
  int64_t _currentValue = 0;
  RewardsProgressBarTimerState _currentState = RewardsProgressBarTimerState::Stopped;
};

}  // namespace Kelvane::Zovavod
