/*
 * Saves where the rewards bar stands and offers the small steps that change it. A won amount waits
 * in AmountToAdd and reaches CurrentProgress only through IncreaseCurrentProgress. Place and
 * SetPlace copy the five fields that belong to one window out of the section and back into it, so
 * that a window can be set aside and return. No step here compares the progress with the stage's
 * target or moves to the next stage; that is left to the caller.
 */
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"

#include "core/profile/common_profile.hpp"
#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {

// Only the entry under DefaultLevelsName::Common counts. A profile without level data, or without
// that entry, has 0 passed levels.
int PassedRegularLevels(const Core::CommonProfile& common) {
  if (!common.LevelsInfo) return 0;
  const auto found = common.LevelsInfo->find(Core::DefaultLevelsName::Common);
  return found == common.LevelsInfo->end() ? 0 : found->second.PassedLevels.Value();
}

void RewardsProgressBarTimerSaveData::Describe(Type<RewardsProgressBarTimerSaveData>& type) {
  type.Field("TimerState", &RewardsProgressBarTimerSaveData::TimerState);
  type.Field("ExpiringTime", &RewardsProgressBarTimerSaveData::ExpiringTime).Range(0, Core::LatestSavedTime);
}

void RewardsProgressBarUnsettledGrant::Describe(Type<RewardsProgressBarUnsettledGrant>& type) {
  type.Field("Amounts", &RewardsProgressBarUnsettledGrant::Amounts).Range(0, Core::MostSavedCount);
  type.Field("Cards", &RewardsProgressBarUnsettledGrant::Cards).Range(0, Core::MostSavedCount);
  type.Field("Count", &RewardsProgressBarUnsettledGrant::Count).Range(0, Core::MostSavedCount);
}

// The same five fields also stand in the section itself. A field added here needs a line in Place
// and in SetPlace too, or it is lost when a window is set aside.
void RewardsProgressBarPlace::Describe(Type<RewardsProgressBarPlace>& type) {
  type.Field("IsCompleted", &RewardsProgressBarPlace::IsCompleted);
  type.Field("CurrentProgress", &RewardsProgressBarPlace::CurrentProgress).Range(0, Core::MostSavedCount);
  type.Field("AmountToAdd", &RewardsProgressBarPlace::AmountToAdd).Range(0, Core::MostSavedCount);
  type.Field("CurrentStageIndex", &RewardsProgressBarPlace::CurrentStageIndex).Range(0, Core::MostSavedCount);
  type.Field("CurrentProgressBarStage", &RewardsProgressBarPlace::CurrentProgressBarStage);
}

void RewardsProgressBarSetAsideWindow::Describe(Type<RewardsProgressBarSetAsideWindow>& type) {
  type.Field("ExpiringTime", &RewardsProgressBarSetAsideWindow::ExpiringTime).Range(0, Core::LatestSavedTime);
  type.Field("IsActive", &RewardsProgressBarSetAsideWindow::IsActive);
  type.Field("Place", &RewardsProgressBarSetAsideWindow::Place);
}

void RewardsProgressBarProfile::Describe(Type<RewardsProgressBarProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("IsActive", &RewardsProgressBarProfile::IsActive);
  type.Field("IsCompleted", &RewardsProgressBarProfile::IsCompleted);
  type.Field("CurrentProgress", &RewardsProgressBarProfile::CurrentProgress).Range(0, Core::MostSavedCount);
  type.Field("AmountToAdd", &RewardsProgressBarProfile::AmountToAdd).Range(0, Core::MostSavedCount);
  type.Field("CurrentStageIndex", &RewardsProgressBarProfile::CurrentStageIndex).Range(0, Core::MostSavedCount);
  type.Field("CurrentTimerEventTime", &RewardsProgressBarProfile::CurrentTimerEventTime).Range(0, Core::MostSavedCount);
  type.Field("CurrentProgressBarStage", &RewardsProgressBarProfile::CurrentProgressBarStage);
  type.Field("CurrentTimerData", &RewardsProgressBarProfile::CurrentTimerData);
  type.Field("UnsettledGrant", &RewardsProgressBarProfile::UnsettledGrant);
  type.Field("SetAsideWindows", &RewardsProgressBarProfile::SetAsideWindows);
  // Stays described beside the list, because a save that holds only the single window would lose
  // it otherwise.
  type.Field("SetAsideWindow", &RewardsProgressBarProfile::SetAsideWindow);
}

// Before Construct has handed in the events, no event counts as current.
bool RewardsProgressBarProfile::IsTimeLimitedEventCurrent() const {
  return _events && !_events->CurrentEvent.Value().empty();
}

void RewardsProgressBarProfile::SetAmountToAdd(int amountToAdd) {
  // The amount is replaced, not summed: 5 and then 3 leaves 3, and -2 leaves 0. During an event
  // the call changes nothing, so an amount that was already pending stays.
  if (!IsTimeLimitedEventCurrent()) AmountToAdd = std::max(amountToAdd, 0);
}

void RewardsProgressBarProfile::IncreaseCurrentProgress() {
  CurrentProgress += AmountToAdd;
  // Cleared in the same step, so that a second call adds nothing: progress 10 with 5 pending
  // becomes 15 and stays 15.
  AmountToAdd = 0;
}

RewardsProgressBarPlace RewardsProgressBarProfile::Place() const {
  return {.IsCompleted = IsCompleted,
          .CurrentProgress = CurrentProgress,
          .AmountToAdd = AmountToAdd,
          .CurrentStageIndex = CurrentStageIndex,
          .CurrentProgressBarStage = CurrentProgressBarStage};
}

// Overwrites all five fields, so a place worth keeping has to be taken with Place() first.
// IsActive, the countdown and the unsettled grant stay as they are; a place without a stage clears
// the current stage.
void RewardsProgressBarProfile::SetPlace(const RewardsProgressBarPlace& place) {
  IsCompleted = place.IsCompleted;
  CurrentProgress = place.CurrentProgress;
  AmountToAdd = place.AmountToAdd;
  CurrentStageIndex = place.CurrentStageIndex;
  CurrentProgressBarStage = place.CurrentProgressBarStage;
}

void RewardsProgressBarProfile::ResetProgress() {
  CurrentProgress = 0;
  // The pending amount goes too, or the next IncreaseCurrentProgress would carry it into the new
  // count.
  AmountToAdd = 0;
}

void RewardsProgressBarProfile::ResetToFirstStage(const std::vector<RewardsProgressBarStage>& stages) {
  ResetProgress();
  CurrentStageIndex = 0;
  IsCompleted = false;
  // front() must not be called on an empty list; the stage held so far then stays. The stage is a
  // copy, so a configuration that arrives later does not alter it.
  if (!stages.empty()) CurrentProgressBarStage = stages.front();
}

}  // namespace Kelvane::Zovavod
