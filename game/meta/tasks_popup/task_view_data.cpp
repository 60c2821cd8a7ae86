#include "game/meta/tasks_popup/task_view_data.hpp"

#include <algorithm>

#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

TaskViewData RowOf(const TaskSetup& task, bool isCompleted, bool isNew) {
  // A picture that is not drawn yet leaves the row without one, and nothing is logged.
  std::string sprite = !task.Sprite.IsEmpty() && task.Sprite.IsValid() ? task.Sprite.Address : std::string();
  return {.Id = task.Id,
          .Sprite = std::move(sprite),
          .HintKey = task.HintKey,
          .Cost = task.CostInStars,
          .IsCompleted = isCompleted,
          .IsNew = isNew};
}

}  // namespace

std::vector<TaskViewData> MakeTaskViewData(const std::vector<TaskSetup>& visible, const std::string& lastBoughtId,
                                           const std::vector<std::string>& lastAvailableIds,
                                           const TaskSetup* boughtSetup) {
  std::vector<TaskViewData> rows;
  if (lastBoughtId.empty()) {
    for (const TaskSetup& task : visible) rows.push_back(RowOf(task, false, false));
    return rows;
  }
  for (const TaskSetup& task : visible) {
    if (Utilities::Contains(lastAvailableIds, task.Id)) rows.push_back(RowOf(task, false, false));
  }
  for (const TaskSetup& task : visible) {
    if (!Utilities::Contains(lastAvailableIds, task.Id)) rows.push_back(RowOf(task, false, true));
  }
  const auto found = std::ranges::find(lastAvailableIds, lastBoughtId);
  if (found != lastAvailableIds.end() && boughtSetup) {
    // The list may have lost rows since, when a save or the locations changed; the bought task then goes last.
    const auto index = std::min(size_t(found - lastAvailableIds.begin()), rows.size());
    rows.insert(rows.begin() + std::ptrdiff_t(index), RowOf(*boughtSetup, true, false));
  }
  return rows;
}

}  // namespace Kelvane::Zovavod
