#include "game/meta/rewards_bar/rewards_progress_bar_meta_manager.hpp"

#include "engine/async/time.hpp"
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
  _profile.SetProgressBarActive(IsTimeToStartEvent(seconds));
  _profile.SetCurrentTimerEventTime(seconds);
}

bool RewardsProgressBarMetaManager::IsActive() const {
  return _profile.IsActive && PassedRegularLevels(_common) >= _config.ShowProgressBarAfter &&
         !IsTimeLimitedEventCurrent() && _profile.CurrentProgressBarStage.has_value();
}

bool RewardsProgressBarMetaManager::IsCompleted() const { return _profile.IsCompleted; }

const RewardsProgressBarStage& RewardsProgressBarMetaManager::CurrentProgressBarStage() const {
  static const RewardsProgressBarStage None;
  return _profile.CurrentProgressBarStage ? *_profile.CurrentProgressBarStage : None;
}

int RewardsProgressBarMetaManager::CurrentProgress() const { return _profile.CurrentProgress; }

bool RewardsProgressBarMetaManager::HasAmountToAdd() const { return _profile.HasAmountToAdd(); }

void RewardsProgressBarMetaManager::IncreaseCurrentProgress() { _profile.IncreaseCurrentProgress(); }

void RewardsProgressBarMetaManager::SetAmountToAdd(int amount) { _profile.SetAmountToAdd(amount); }

bool RewardsProgressBarMetaManager::TryGetNextStage() { return _service.TryGetNextStage(); }

void RewardsProgressBarMetaManager::ResetProgressBarTimer() {
  // Still completed here, so that a completed bar waits for the next opening.
  ComputeSchedule();
  _service.ResetToFirstStage();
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
