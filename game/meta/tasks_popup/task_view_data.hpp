#pragma once

#include <string>
#include <vector>

#include "game/data/meta/locations_source.hpp"

namespace Kelvane::Zovavod {

/// One row of the task list.
struct TaskViewData {
  std::string Id;
  /// The picture's address; empty when it has none yet.
  std::string Sprite;
  std::string HintKey;
  StarPrice Cost;
  /// Bought just before this opening: it shows its check mark and goes.
  bool IsCompleted = false;
  /// Shown since the last opening: it grows in.
  bool IsNew = false;
};

/// The rows of an opening. Without a task bought since the last one, the visible tasks in their order. Otherwise those
/// that were shown then come first, the new ones after them, and the bought task, when its setup is given, where it
/// stood then, or last when the list has since become shorter.
std::vector<TaskViewData> MakeTaskViewData(const std::vector<TaskSetup>& visible, const std::string& lastBoughtId,
                                           const std::vector<std::string>& lastAvailableIds,
                                           const TaskSetup* boughtSetup);

}  // namespace Kelvane::Zovavod
