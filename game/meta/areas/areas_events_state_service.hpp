#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/reactive/reactive_collection.hpp"
#include "game/data/events/event_types.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LocationsConfigProvider;
class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;
struct EventConfigData;

/// Which event modes have become available since the player last saw the modes list. One a run of the farm: it
/// evaluates when the farm starts and after every remote update of the mode list.
class AreasEventsStateService final : public IInitializable, public IDisposable {
 public:
  AreasEventsStateService(LocationsConfigProvider& locationsConfigProvider, TimeLimitedEventsProgress& tleProgress,
                          TimeLimitedEventsConfig& tleConfig, Core::CommonProfile& commonProfile, Core::Wallet& wallet);

  /// Available modes not yet announced, in the order of the mode list.
  const ReactiveCollection<std::string>& ChangedIds() const { return _changedIds; }
  /// Available modes at the last evaluation, in list order.
  const std::vector<std::string>& CurrentIds() const { return _currentIds; }

  void Initialize() override;
  void Dispose() override { _updateDisposable.Dispose(); }
  void GetChanges(const EventConfigData& data);
  /// The new modes count as announced from now on; saved with the section's own saves.
  void ResetEventsChanges();
  static std::optional<TimeLimitedEventType> TryGetEventType(const std::string& id) {
    return TimeLimitedEventTypeUtil::TryGetEventType(id);
  }

 private:
  LocationsConfigProvider& _locationsConfigProvider;
  TimeLimitedEventsProgress& _tleProgress;
  TimeLimitedEventsConfig& _tleConfig;
  Core::CommonProfile& _commonProfile;
  Core::Wallet& _wallet;
  ReactiveCollection<std::string> _changedIds;
  Disposable _updateDisposable;
  std::vector<std::string> _currentIds;
};

/// The passed levels of a track; 0 without a record.
int PassedLevelsOf(const Core::CommonProfile& profile, const std::string& track);

}  // namespace Kelvane::Zovavod
