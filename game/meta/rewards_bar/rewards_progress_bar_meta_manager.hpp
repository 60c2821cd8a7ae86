#pragma once

#include <cstdint>

#include "engine/di/lifecycle.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class RewardsProgressBarConfig;
class RewardsProgressBarProfile;
class RewardsProgressBarService;
class RewardsProgressBarTimer;
class TimeLimitedEventsProgress;

/// The bar on the farm: whether its window runs, its countdown, and its moves from stage to stage and back to the
/// first, on behalf of its view.
class RewardsProgressBarMetaManager final : public IInitializable {
 public:
  RewardsProgressBarMetaManager(RewardsProgressBarConfig& config, RewardsProgressBarProfile& profile,
                                RewardsProgressBarService& service, RewardsProgressBarTimer& timer,
                                Core::CommonProfile& common, TimeLimitedEventsProgress& events)
      : _config(config), _profile(profile), _service(service), _timer(timer), _common(common), _events(events) {}

  /// Starts the countdown; the first farm of a player computes the window first.
  void Initialize() override;

  /// The window runs, the player has passed the bar's threshold of regular levels and no time-limited event is
  /// current.
  bool IsActive() const;
  bool IsCompleted() const;
  const RewardsProgressBarStage& CurrentProgressBarStage() const;
  int CurrentProgress() const;
  RewardsProgressBarTimer& Timer() const { return _timer; }

  bool HasAmountToAdd() const;
  void IncreaseCurrentProgress();
  void SetAmountToAdd(int amount);

  bool TryGetNextStage();
  /// The window computed again, the bar back on its first stage and the countdown started again; or, after a window
  /// that the clock ended, the window set aside before it, when the clock reads that window again.
  void ResetProgressBarTimer();
  /// True while a window runs, with the seconds left of it; otherwise the seconds until the next one opens.
  bool IsTimeToStartEvent(int64_t& timerTotalSeconds) const;

 private:
  bool IsTimeLimitedEventCurrent() const;
  void ComputeSchedule();

  RewardsProgressBarConfig& _config;
  RewardsProgressBarProfile& _profile;
  RewardsProgressBarService& _service;
  RewardsProgressBarTimer& _timer;
  Core::CommonProfile& _common;
  TimeLimitedEventsProgress& _events;
};

}  // namespace Kelvane::Zovavod
