#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Kelvane::Core {

/// How each tab bar, by its key, opens next: its first tab, whether it comes back to the last one, and the tabs it
/// leaves out. Held in memory only, for the run of the app.
class TabBarInstruction {
 public:
  struct TabBarInstructionModel {
    int InitScreenIndex = 0;
    /// Remember the selected tab when the tab bar closes.
    bool ReturnToPrevScreen = false;
    std::vector<int> DisabledScreensIndexes;
  };

  std::unordered_map<std::string, TabBarInstructionModel> Instructions;
};

}  // namespace Kelvane::Core
