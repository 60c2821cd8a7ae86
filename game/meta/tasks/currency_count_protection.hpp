#pragma once

#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class LocationsConfigProvider;
class MetaProgress;
class TasksController;
class TimeLimitedEventsProgress;

/// Mends the star balance each time the farm opens, so that the levels still to play always pay for every task left.
class CurrencyCountProtection final : public IInitializable {
 public:
  CurrencyCountProtection(MetaProgress& progress, Core::Wallet& wallet, CommonLevelsProgress& levels,
                          TimeLimitedEventsProgress& events, LocationsConfigProvider& locations, TasksController& tasks)
      : _progress(progress), _wallet(wallet), _levels(levels), _events(events), _locations(locations), _tasks(tasks) {}

  /// A purchase that a kill left half saved is settled first.
  void Initialize() override;
  /// An event mode has no currency of its own yet, so only the regular game is counted.
  void ProtectionAgainstLackOfStars();

 private:
  void RecountRegular();

  MetaProgress& _progress;
  Core::Wallet& _wallet;
  CommonLevelsProgress& _levels;
  TimeLimitedEventsProgress& _events;
  LocationsConfigProvider& _locations;
  TasksController& _tasks;
};

}  // namespace Kelvane::Zovavod
