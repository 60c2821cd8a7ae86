#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.hpp"
#include "game/meta/tasks_popup/task_view.hpp"
#include "game/meta/tasks_popup/task_view_data.hpp"

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// What the list reports of one of its rows.
struct TaskStateData {
  std::string Id;
  TaskViewState State = TaskViewState::Showed;
  Vec3 ButtonPosition{0};
  StarPrice CostInStars;
};

/// The column of task rows of the tasks popup.
class LocationTasksPanel final : public Component {
 public:
  static void Describe(Type<LocationTasksPanel>& type);

  /// One row for each entry, in order, its price beside the picture of the stars that pay it.
  void Initialize(const Core::ILocalizer& localizer, Core::AudioService& audioService,
                  const std::vector<TaskViewData>& tasksData, const std::string& starIcon);
  void DeInitialize();

  Observable<TaskStateData> TaskState() const { return _taskState; }
  /// The rows of tasks bought just before show their check marks and go, one after another; then the new rows grow
  /// in together.
  Task<> TryShowAnimation();
  Task<> HideBuyButtonByTaskId(std::string id);
  void HighlightBuyButtonByTaskId(const std::string& id);
  void SetButtonsState(bool isOn);
  void DestroyTask(const std::string& id);

  /// Null for a task that it has no row of.
  TaskView* Find(const std::string& id) const;

 private:
  Asset<Template> _taskPrototype;
  std::map<std::string, Ref<TaskView>> _taskViews;
  std::vector<Ref<TaskView>> _completedTaskViews;
  std::vector<Ref<TaskView>> _newTaskViews;
  Subject<TaskStateData> _taskState;
  DisposableSet _disposables;
  Core::AudioService* _audioService = nullptr;
};

}  // namespace Kelvane::Zovavod
