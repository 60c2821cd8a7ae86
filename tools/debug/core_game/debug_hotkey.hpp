#pragma once

#include "engine/di/container.hpp"

namespace Kelvane::Tools {

/// The keys of a level: right and left arrow for the next and the previous level, N for the next night level, R to
/// restart, T for the scripted swipes, F for the fences, P to freeze time, and H for a free hint.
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
  Disposable _update;
};

}  // namespace Kelvane::Tools
