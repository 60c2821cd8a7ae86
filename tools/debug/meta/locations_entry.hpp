#pragma once

#include "engine/async/task.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Zovavod {
class LocationViewStateInfo;
class LocationsManager;
class MetaCurrency;
class MetaLocationsSwitcher;
class TasksController;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// The farm's areas: buys a task of the shown one and plays its construction as the home page would, plays the
/// completion cutscene, or moves on to another area.
class LocationsEntry final : public Object, public IDebugEntry {
 public:
  LocationsEntry(Zovavod::LocationsManager& locations, Zovavod::MetaLocationsSwitcher& switcher,
                 Zovavod::TasksController& tasks, Zovavod::MetaCurrency& stars,
                 Zovavod::LocationViewStateInfo& viewState)
      : _locations(locations), _switcher(switcher), _tasks(tasks), _stars(stars), _viewState(viewState) {}

  std::string Name() const override { return "Locations"; }
  float SortingWeight() const override { return 1.5f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  /// Buys the task, at no cost to the player, and builds its step.
  Task<> Build(std::string taskId);

 private:
  Zovavod::LocationsManager& _locations;
  Zovavod::MetaLocationsSwitcher& _switcher;
  Zovavod::TasksController& _tasks;
  Zovavod::MetaCurrency& _stars;
  Zovavod::LocationViewStateInfo& _viewState;
  bool _isBusy = false;
};

}  // namespace Kelvane::Tools
