#pragma once

#include <string>
#include <vector>

#include "game/data/meta/meta_progress.hpp"

namespace Kelvane::Zovavod {

class LocationsConfigProvider;
class TasksController;
class TimeLimitedEventsProgress;

enum class TaskState { Locked, Available, Completed };
void DescribeEnum(Enum<TaskState>& values);

struct TaskData {
  std::string Id;
  /// The building step of the task.
  std::string ItemId;
  TaskState State = TaskState::Locked;
};

/// What a location's view shows of it.
struct LocationData {
  /// The first task that builds the item, or null.
  const TaskData* TryGetTaskByItem(const std::string& itemId) const;

  std::string Id;
  std::vector<TaskData> Tasks;
  LocationState State = LocationState::Locked;
  bool IsIntroShown = false;
};

/// The states of locations and their tasks, from the progress.
class MetaLocationsData {
 public:
  MetaLocationsData(MetaProgress& progress, TimeLimitedEventsProgress& events, LocationsConfigProvider& locations,
                    TasksController& tasks)
      : _progress(progress), _events(events), _locations(locations), _tasks(tasks) {}

  /// A location of the list; one that it does not hold has no tasks.
  LocationData GetData(const std::string& locationId) const;
  LocationState GetState(const std::string& locationId) const;
  LocationData GetEventData(const std::string& eventId) const;
  LocationState GetEventState(const std::string& eventId) const;

 private:
  MetaProgress& _progress;
  TimeLimitedEventsProgress& _events;
  LocationsConfigProvider& _locations;
  TasksController& _tasks;
};

}  // namespace Kelvane::Zovavod
