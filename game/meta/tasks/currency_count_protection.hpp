#pragma once

#include <string>

#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class LocationsConfigProvider;
class MetaProgress;
class TasksController;
class TimeLimitedEventsCurrency;
class TimeLimitedEventsProgress;

/// Mends the star balance each time the farm opens, so that the levels still to play always pay for every task left;
/// in an event mode whose levels are all played, the mode's stars become what its open tasks cost.
class CurrencyCountProtection final : public IInitializable {
 public:
  CurrencyCountProtection(MetaProgress& progress, Core::Wallet& wallet, CommonLevelsProgress& levels,
                          TimeLimitedEventsProgress& events, TimeLimitedEventsCurrency& eventStars,
                          Core::CommonProfile& profile, LocationsConfigProvider& locations, TasksController& tasks)
      : _progress(progress),
        _wallet(wallet),
        _levels(levels),
        _events(events),
        _eventStars(eventStars),
        _profile(profile),
        _locations(locations),
        _tasks(tasks) {}

  /// A purchase that a kill left half saved is settled first.
  void Initialize() override;
  void ProtectionAgainstLackOfStars();

 private:
  void RecountRegular();
  void RecountEvent(const std::string& eventId);

  MetaProgress& _progress;
  Core::Wallet& _wallet;
  CommonLevelsProgress& _levels;
  TimeLimitedEventsProgress& _events;
  TimeLimitedEventsCurrency& _eventStars;
  Core::CommonProfile& _profile;
  LocationsConfigProvider& _locations;
  TasksController& _tasks;
};

}  // namespace Kelvane::Zovavod
