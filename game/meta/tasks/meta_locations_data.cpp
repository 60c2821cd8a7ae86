/*
 * Builds the view's picture of an area by joining its configured tasks with the saved progress.
 * The area's state is found first, and each task's state follows from it, from the completed list
 * and from the tasks that the controller currently offers. Regular areas and event modes differ
 * only in where these inputs come from. Nothing is kept between calls, so each result is a
 * snapshot.
 */
#include "game/meta/tasks/meta_locations_data.hpp"

#include "engine/describe/enum_info.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

TaskState StateOf(const TaskSetup& task, LocationState location, const LocationProgressModel& progress,
                  const std::vector<TaskSetup>& visible) {
  // The area's state outranks the task's own progress: every task of a locked area is locked and
  // every task of a built one completed, whatever the lists say.
  if (location == LocationState::Locked) return TaskState::Locked;
  if (location == LocationState::Built || location == LocationState::Completed) return TaskState::Completed;
  if (progress.IsTaskCompleted(task.Id)) return TaskState::Completed;
  // An open task that is not offered still waits for a blocking task. A missing star balance does
  // not lock it, as prices play no part here.
  return Utilities::FindBy(visible, &TaskSetup::Id, task.Id) ? TaskState::Available : TaskState::Locked;
}

LocationData DataOf(const LocationSetup* location, const std::string& id, LocationState state,
                    const LocationProgressModel& progress, const std::vector<TaskSetup>& visible) {
  LocationData data{.Id = id, .State = state, .IsIntroShown = progress.IsIntroShown};
  // An id that the config does not hold still gets its state, with an empty task list.
  if (!location) return data;
  for (const TaskSetup& task : location->Tasks)
    data.Tasks.push_back({.Id = task.Id, .ItemId = task.IdItem, .State = StateOf(task, state, progress, visible)});
  return data;
}

const LocationSetup* Find(const LocationsSource* list, const std::string& id) {
  return list ? list->GetLocationSetup(id) : nullptr;
}

}  // namespace

void DescribeEnum(Enum<TaskState>& values) {
  values.Add(TaskState::Locked, "Locked");
  values.Add(TaskState::Available, "Available");
  values.Add(TaskState::Completed, "Completed");
}

const TaskData* LocationData::TryGetTaskByItem(const std::string& itemId) const {
  return Utilities::FindBy(Tasks, &TaskData::ItemId, itemId);
}

LocationState MetaLocationsData::GetState(const std::string& locationId) const {
  // The current area is asked first, so its own state wins even when it is also listed as
  // finished.
  if (locationId == _progress.CurrentLocation.Id) return _progress.CurrentLocation.State;
  return _progress.IsLocationFinished(locationId) ? LocationState::Completed : LocationState::Locked;
}

LocationData MetaLocationsData::GetData(const std::string& locationId) const {
  // For any other area GetState gives Completed or Locked, and StateOf then settles the tasks
  // before it looks at the current area's progress or offers.
  return DataOf(Find(_locations.LocationsSource(), locationId), locationId, GetState(locationId),
                _progress.CurrentLocation, _tasks.GetCurrentTasks());
}

LocationState MetaLocationsData::GetEventState(const std::string& eventId) const {
  return _events.HasEventProgress(eventId) ? _events.GetEventProgress(eventId).CurrentLocation.State
                                           : LocationState::Locked;
}

LocationData MetaLocationsData::GetEventData(const std::string& eventId) const {
  // A mode without a record gets an empty progress, and GetEventState reports it as Locked, so its
  // tasks show as locked too.
  const LocationProgressModel progress =
      _events.HasEventProgress(eventId) ? _events.GetEventProgress(eventId).CurrentLocation : LocationProgressModel();
  return DataOf(Find(_locations.EventsLocationsSource(), eventId), eventId, GetEventState(eventId), progress,
                _tasks.GetEventTasks(eventId));
}

}  // namespace Kelvane::Zovavod
