/*
 * Runs the rewards bar on the farm by reading and writing the profile, with the countdown left to
 * the timer and the stage advances to the service. Initialize starts the countdown from the
 * profile's stored timer data or from a window computed afresh. ResetProgressBarTimer later takes
 * up a window that was set aside or computes a new one. Both have the profile written before the
 * timer starts.
 */
#include "game/meta/rewards_bar/rewards_progress_bar_meta_manager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_schedule.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"
#include "game/rewards_bar/rewards_progress_bar_service.hpp"

namespace Kelvane::Zovavod {

bool RewardsProgressBarMetaManager::IsTimeLimitedEventCurrent() const { return !_events.CurrentEvent.Value().empty(); }

void RewardsProgressBarMetaManager::Initialize() {
  if (IsTimeLimitedEventCurrent()) return;
  if (!_profile.CurrentTimerData) ComputeSchedule();
  _timer.StartTimer();
}

void RewardsProgressBarMetaManager::ComputeSchedule() {
  int64_t seconds = 0;
  // The call fills seconds while it answers, so the time can be stored only after it; in the other
  // order 0 would be stored.
  _profile.SetProgressBarActive(IsTimeToStartEvent(seconds));
  _profile.SetCurrentTimerEventTime(seconds);
}

bool RewardsProgressBarMetaManager::IsActive() const {
  // Reaching the threshold exactly is enough: with ShowProgressBarAfter at 20, 20 passed levels
  // qualify and 19 do not. A profile without a stage is inactive too.
  return _profile.IsActive && PassedRegularLevels(_common) >= _config.ShowProgressBarAfter &&
         !IsTimeLimitedEventCurrent() && _profile.CurrentProgressBarStage.has_value();
}

bool RewardsProgressBarMetaManager::IsCompleted() const { return _profile.IsCompleted; }

const RewardsProgressBarStage& RewardsProgressBarMetaManager::CurrentProgressBarStage() const {
  // A static empty stage gives the returned reference something that outlives the call.
  static const RewardsProgressBarStage None;
  return _profile.CurrentProgressBarStage ? *_profile.CurrentProgressBarStage : None;
}

int RewardsProgressBarMetaManager::CurrentProgress() const { return _profile.CurrentProgress; }

bool RewardsProgressBarMetaManager::HasAmountToAdd() const { return _profile.HasAmountToAdd(); }

void RewardsProgressBarMetaManager::IncreaseCurrentProgress() { _profile.IncreaseCurrentProgress(); }

void RewardsProgressBarMetaManager::SetAmountToAdd(int amount) { _profile.SetAmountToAdd(amount); }

bool RewardsProgressBarMetaManager::TryGetNextStage() { return _service.TryGetNextStage(); }

void RewardsProgressBarMetaManager::ResetProgressBarTimer() {
  // A window that ended by the clock is set aside with the bar as it stood, beside every other one: a clock that was
  // turned and is put right reads it again, and takes it back. A place is moved, never copied, so that no stage of a
  // window pays twice.
  std::vector<RewardsProgressBarSetAsideWindow>& aside = _profile.SetAsideWindows;
  if (_profile.SetAsideWindow) aside.push_back(*std::exchange(_profile.SetAsideWindow, std::nullopt));
  std::optional<RewardsProgressBarSetAsideWindow> back;
  int64_t left = 0;
  // Only a countdown that ran out searches the list; a reset in another timer state goes straight
  // to a newly computed window.
  if (_timer.CurrentState() == RewardsProgressBarTimerState::Finished && _profile.CurrentTimerData) {
    const int64_t now = _timer.CalculateExpiringTime(/*seconds=*/0);
    const int64_t longest = LongestRewardsProgressBarCountdown(_config.ConfigData);
    const auto found = std::ranges::find_if(aside, [&](const RewardsProgressBarSetAsideWindow& window) {
      // With now at 5000 and longest at 1000, a window ending at 5300 has 300 left and is taken.
      // One ending at 5000 is over, and one ending at 6500 lies further off than a countdown can
      // reach.
      return window.ExpiringTime - now >= 1 && window.ExpiringTime - now <= longest;
    });
    if (found != aside.end()) {
      back = *found;
      left = back->ExpiringTime - now;
      // The window is copied out first, because erasing invalidates found.
      aside.erase(found);
    }
    // The place and the ending are read before the branches below overwrite them in the profile.
    const RewardsProgressBarPlace place = _profile.Place();
    const int64_t ended = _profile.CurrentTimerData->ExpiringTime;
    // Older entries with this ending go first, so that the window is not listed twice.
    std::erase_if(aside,
                  [ended](const RewardsProgressBarSetAsideWindow& window) { return window.ExpiringTime == ended; });
    // A window that the bar has not moved in comes back as it would start.
    if (place.IsCompleted || place.CurrentStageIndex > 0 || place.CurrentProgress > 0 || place.AmountToAdd > 0)
      aside.push_back({.ExpiringTime = ended, .IsActive = _profile.IsActive, .Place = place});
  }
  if (back) {
    Log::Warning(
        fmt::format("RewardsProgressBar: the clock reads again the window that ends in {} s: the bar is back "
                    "on stage {} at {}",
                    left, back->Place.CurrentStageIndex, back->Place.CurrentProgress));
    _profile.SetPlace(back->Place);
    _profile.SetProgressBarActive(back->IsActive);
    _profile.SetCurrentTimerEventTime(left);
  } else {
    // Still completed here, so that a completed bar waits for the next opening.
    ComputeSchedule();
    _service.ResetToFirstStage();
  }
  // The restart follows both branches, when the new time is already in the profile.
  _timer.StopTimer(/*reset=*/true);
  _timer.StartTimer();
  _profile.Save();
}

bool RewardsProgressBarMetaManager::IsTimeToStartEvent(int64_t& timerTotalSeconds) const {
  const RewardsProgressBarWindow window =
      ComputeRewardsProgressBarWindow(_config.ConfigData, _profile.IsCompleted, Time::LocalNow());
  timerTotalSeconds = window.Seconds;
  return window.IsRunning;
}

}  // namespace Kelvane::Zovavod
