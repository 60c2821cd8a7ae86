#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class TimeLimitedEventsProgress;

/// The passed levels of the regular track, which the bar's threshold counts.
int PassedRegularLevels(const Core::CommonProfile& common);

/// The bar's countdown as saved: its state and the Unix second, UTC, at which it ends.
struct RewardsProgressBarTimerSaveData {
  static void Describe(Type<RewardsProgressBarTimerSaveData>& type);

  RewardsProgressBarTimerState TimerState = RewardsProgressBarTimerState::Stopped;
  int64_t ExpiringTime = 0;
};

/// A stage's payout that has begun and that the wallet's save may not hold yet: what goes into the wallet, the card
/// generators and their runs, and the wallet's count of paid stages once it is paid.
struct RewardsProgressBarUnsettledGrant {
  static void Describe(Type<RewardsProgressBarUnsettledGrant>& type);

  std::map<std::string, int> Amounts;
  std::map<std::string, int> Cards;
  int Count = 0;
};

/// Where the bar stands in a window: its stage, its progress and what is pending, or that it is completed.
struct RewardsProgressBarPlace {
  static void Describe(Type<RewardsProgressBarPlace>& type);

  bool IsCompleted = false;
  int CurrentProgress = 0;
  int AmountToAdd = 0;
  int CurrentStageIndex = 0;
  std::optional<RewardsProgressBarStage> CurrentProgressBarStage;
};

/// A window that a turn of the clock ended: the Unix second, UTC, at which it ends, whether it ran, and the bar's place
/// in it. It comes back if the clock reads that window again, so that a clock put right keeps what the bar had, and no
/// stage of it pays twice.
struct RewardsProgressBarSetAsideWindow {
  static void Describe(Type<RewardsProgressBarSetAsideWindow>& type);

  int64_t ExpiringTime = 0;
  bool IsActive = false;
  RewardsProgressBarPlace Place;
};

/// The player's rewards bar: the window as last computed, the current stage and its progress, the amount won levels
/// left to move onto the bar, and the countdown. Most changes are written with the other sections; a stage's payout
/// writes the section at once.
class RewardsProgressBarProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<RewardsProgressBarProfile>& type);
  void Construct(TimeLimitedEventsProgress& events) { _events = &events; }
  std::string Name() const override { return "RewardsProgressBarProfile"; }

  /// Replaces what was pending, unless a time-limited event is current.
  void SetAmountToAdd(int amountToAdd);
  void IncreaseCurrentProgress();
  bool HasAmountToAdd() const { return AmountToAdd > 0; }
  void ResetProgress();
  /// Progress and pending 0, the first stage of `stages` current, not completed.
  void ResetToFirstStage(const std::vector<RewardsProgressBarStage>& stages);

  void SetCurrentStageIndex(int index) { CurrentStageIndex = index; }
  void SetProgressBarCompleted(bool completed) { IsCompleted = completed; }
  void SetCurrentProgressBarStage(RewardsProgressBarStage stage) { CurrentProgressBarStage = std::move(stage); }
  void SetProgressBarActive(bool active) { IsActive = active; }
  void SetCurrentTimerEventTime(int64_t seconds) { CurrentTimerEventTime = seconds; }
  void SetCurrentTimerData(RewardsProgressBarTimerSaveData data) { CurrentTimerData = data; }
  RewardsProgressBarPlace Place() const;
  void SetPlace(const RewardsProgressBarPlace& place);

  bool IsActive = false;
  bool IsCompleted = false;
  int CurrentProgress = 0;
  int AmountToAdd = 0;
  int CurrentStageIndex = 0;
  int64_t CurrentTimerEventTime = 0;
  std::optional<RewardsProgressBarStage> CurrentProgressBarStage;
  std::optional<RewardsProgressBarTimerSaveData> CurrentTimerData;
  std::optional<RewardsProgressBarUnsettledGrant> UnsettledGrant;
  /// Every window that the clock ended with the bar moved on in it.
  std::vector<RewardsProgressBarSetAsideWindow> SetAsideWindows;
  /// The one window that an older version kept, which joins the others.
  std::optional<RewardsProgressBarSetAsideWindow> SetAsideWindow;

 private:
  bool IsTimeLimitedEventCurrent() const;

  TimeLimitedEventsProgress* _events = nullptr;
};

}  // namespace Kelvane::Zovavod
