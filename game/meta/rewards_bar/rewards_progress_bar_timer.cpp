/*
 * Counts down to an absolute UTC second and publishes the seconds left, with a state, through
 * _tick. StartTimer takes the end from the saved record or computes it from the profile's event
 * time; StartInternal then saves it and registers a frame callback that lets Tick through about
 * once a second. The seconds left are worked out anew from that end and the clock, so slow frames
 * don't make the count drift.
 */
#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_schedule.hpp"

namespace Kelvane::Zovavod {
namespace {

int64_t UtcSeconds() { return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().ToUnix()).count(); }

}  // namespace

int64_t RewardsProgressBarTimer::GetRemainingSeconds() const { return _expiringTime - UtcSeconds(); }

int64_t RewardsProgressBarTimer::CalculateExpiringTime(int64_t seconds) const { return seconds + UtcSeconds(); }

void RewardsProgressBarTimer::InitializeTimer() {
  // An event time of 600 at clock second 1000 gives the end 1600. With none, the previous end
  // stays; on a fresh timer that is 0, so StartInternal finishes at once.
  if (_profile.CurrentTimerEventTime > 0) _expiringTime = CalculateExpiringTime(_profile.CurrentTimerEventTime);
}

void RewardsProgressBarTimer::StartTimer() {
  using enum RewardsProgressBarTimerState;
  if (_currentState == Running || _currentState == Finished) return;
  if (const auto& saved = _profile.CurrentTimerData) {
    if (saved->TimerState == Finished) {
      _currentState = Finished;
      return;
    }
    if (saved->TimerState == Running) {
      // The saved end is kept, so time spent away counts: an end of 1600 leaves 100 at second
      // 1500, and finishes at 1700.
      _expiringTime = saved->ExpiringTime;
    } else {
      InitializeTimer();
    }
  } else {
    InitializeTimer();
  }
  StartInternal();
}

int64_t RewardsProgressBarTimer::Remaining() const {
  const int64_t longest = LongestRewardsProgressBarCountdown(_config.ConfigData);
  const int64_t left = GetRemainingSeconds();
  if (left <= longest) return left;
  Log::Warning(
      fmt::format("RewardsProgressBar: the countdown ends {} s from now, more than the schedule's longest of {} "
                  "s: the clock has been turned, and it ends",
                  left, longest));
  return 0;
}

void RewardsProgressBarTimer::StartInternal() {
  _currentValue = Remaining();
  if (_currentValue < 1) return FinishTimer();
  // Started is only sent, not stored; subscribers get Running right after it with the same
  // seconds.
  Send(RewardsProgressBarTimerState::Started);
  _currentState = RewardsProgressBarTimerState::Running;
  SaveTimerData();
  Send(_currentState);
  // Shared through a pointer because a non-mutable lambda can't change its own captured copy
  // between frames.
  auto nextTick = std::make_shared<double>(Time::UnscaledNow() + 1);
  _ticker = FrameLoop::Current().Every(FramePhase::Update, [this, nextTick] {
    if (Time::UnscaledNow() < *nextTick) return;
    *nextTick = Time::UnscaledNow() + 1;
    Tick();
  });
}

void RewardsProgressBarTimer::Tick() {
  _currentValue = Remaining();
  if (_currentValue < 1) return FinishTimer();
  Send(_currentState);
}

void RewardsProgressBarTimer::StopTimer(bool reset) {
  if (_currentState == RewardsProgressBarTimerState::Stopped) return;
  _currentState = RewardsProgressBarTimerState::Stopped;
  _ticker.Dispose();
  // Saving Stopped makes the next start compute a new end; without it a saved Running record is
  // resumed.
  if (reset) SaveTimerData();
  Send(_currentState);
}

void RewardsProgressBarTimer::RestartTimer() {
  StopTimer(/*reset=*/true);
  StartTimer();
}

void RewardsProgressBarTimer::FinishTimer() {
  if (_currentState == RewardsProgressBarTimerState::Finished) return;
  _ticker.Dispose();
  _currentState = RewardsProgressBarTimerState::Finished;
  SaveTimerData();
  Send(_currentState);
}

void RewardsProgressBarTimer::Send(RewardsProgressBarTimerState state) { _tick.OnNext({_currentValue, state}); }

void RewardsProgressBarTimer::SaveTimerData() {
  _profile.SetCurrentTimerData({.TimerState = _currentState, .ExpiringTime = _expiringTime});
}

}  // namespace Kelvane::Zovavod
