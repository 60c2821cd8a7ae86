/*
 * Builds one row per task, relays what each row reports as a single stream, and plays the rows'
 * entry and exit animations. Initialize fills a map by task id, plus separate lists of completed
 * and new rows that TryShowAnimation walks. The owner listens to the stream and calls back by id
 * to hide, highlight or destroy a row; an id without a row is ignored.
 */
#include "game/meta/tasks_popup/location_tasks_panel.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/format.hpp"
#include "engine/scene/node.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

void LocationTasksPanel::Describe(Type<LocationTasksPanel>& type) {
  type.Bases<Component>();
  type.Field("_taskPrototype", &LocationTasksPanel::_taskPrototype);
}

void LocationTasksPanel::Initialize(const Core::ILocalizer& localizer, Core::AudioService& audioService,
                                    const std::vector<TaskViewData>& tasksData, const std::string& starIcon) {
  _audioService = &audioService;
  const std::string buttonWord = localizer.Translate("zovavod.task.button");
  for (const TaskViewData& data : tasksData) {
    Node& row = Instantiate(*_taskPrototype, GetNode());
    row.SetActive(true);
    auto& view = row.RequireComponent<TaskView>();
    // The row supplies its own cost template, which gets the button word as {0} and the price as
    // {1}.
    const std::string cost = FormatText(view.CostTemplateText(), buttonWord, data.Cost.Stars());
    view.Initialize(data.Sprite, localizer.Translate(data.HintKey), cost, data.IsCompleted, data.IsNew);
    view.SetPriceIcon(starIcon);
    _taskViews[data.Id] = view;
    // The id and price are copied into the callback, because it outlives the loop's reference to
    // the entry.
    _disposables += view.ChangeState().Subscribe([this, id = data.Id, cost = data.Cost](const BuyTaskViewData& state) {
      _taskState.OnNext({.Id = id, .State = state.State, .ButtonPosition = state.ButtonPosition, .CostInStars = cost});
    });
    if (data.IsCompleted) _completedTaskViews.emplace_back(view);
    if (data.IsNew) _newTaskViews.emplace_back(view);
  }
}

// Subscriptions go first, so nothing a row reports during its own teardown reaches the stream.
void LocationTasksPanel::DeInitialize() {
  _disposables.Dispose();
  for (auto& [id, view] : _taskViews) {
    if (view) view->DeInitialize();
  }
  _taskViews.clear();
  _completedTaskViews.clear();
  _newTaskViews.clear();
}

TaskView* LocationTasksPanel::Find(const std::string& id) const {
  const auto found = _taskViews.find(id);
  return found == _taskViews.end() ? nullptr : found->second.Get();
}

Task<> LocationTasksPanel::TryShowAnimation() {
  // Walks a copy, because DeInitialize may clear the list while an animation is awaited. For the
  // same reason each row is tested again after its check mark.
  for (Ref<TaskView> view : std::vector(_completedTaskViews)) {
    if (!view) continue;
    if (_audioService) _audioService->PlaySound(MetaVfxSounds::CompleteTask).Forget();
    co_await view->ShowCheckMark();
    if (view) co_await view->Hide({});
  }
  std::vector<Task<>> showing;
  for (const Ref<TaskView>& view : _newTaskViews) {
    if (view) showing.push_back(view->Show());
  }
  co_await WhenAll(std::move(showing));
}

Task<> LocationTasksPanel::HideBuyButtonByTaskId(std::string id) {
  if (TaskView* view = Find(id)) co_await view->HideButton();
}

void LocationTasksPanel::HighlightBuyButtonByTaskId(const std::string& id) {
  if (TaskView* view = Find(id)) view->HighlightButton().Forget();
}

void LocationTasksPanel::SetButtonsState(bool isOn) {
  for (auto& [id, view] : _taskViews) {
    if (view) view->SetButtonState(isOn);
  }
}

void LocationTasksPanel::DestroyTask(const std::string& id) {
  TaskView* view = Find(id);
  if (!view) return;
  // The lists of completed and new rows keep their references to this row, which is why their
  // users test each one before use.
  view->DeInitialize();
  _taskViews.erase(id);
  view->GetNode().Destroy();
}

}  // namespace Kelvane::Zovavod
