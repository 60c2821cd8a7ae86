#pragma once

#include <memory>
#include <string>

#include "engine/describe/type.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Tools {

/// The keys of the level's hotkeys, as the input names them, from the asset "debug/hotkeys"; what it leaves out has
/// its key here.
struct DebugHotkeyKeys {
  static void Describe(Type<DebugHotkeyKeys>& type);

  std::string SkipLevelKey = "right";
  std::string SkipToNextNightLevel = "n";
  std::string RestartLevelKey = "r";
  std::string SwipeAnimalsKey = "t";
  std::string ToggleFenceKey = "f";
  std::string PreviousLevelKey = "left";
  std::string PauseEditorKey = "p";
  std::string UseHint = "h";

 private:
  /// The input names keys in lower case.
  void LowerCase();
};

/// The keys of a level, by default: right and left arrow for the next and the previous level, N for the next night
/// level, R to restart, T for the scripted swipes, F for the fences, P to freeze time, and H for a free hint.
class DebugHotkey {
 public:
  explicit DebugHotkey(Container& level);

  /// The passed levels at the first night level after so many.
  static int NextNightStop(int passedLevels);

 private:
  void Update();
  void SkipLevel();
  void SetPassedLevels(int (*from)(int));
  void RestartLevel();
  void ToggleFence();

  Container& _level;
  std::shared_ptr<const DebugHotkeyKeys> _keys;
  Disposable _update;
};

}  // namespace Kelvane::Tools
