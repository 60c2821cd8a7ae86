#pragma once

#include <vector>

#include "engine/base/disposable.hpp"

namespace Kelvane::Zovavod {

class IPauseable {
 public:
  virtual ~IPauseable() = default;

  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

/// Pauses and resumes all of a level at once, while the engine's clock and the interface run on. Pauses are not
/// counted: one Resume undoes any number of them.
class RuntimeManager {
 public:
  bool IsGamePaused() const { return _isGamePaused; }

  /// Takes part for as long as the result is kept.
  Disposable AddPauseable(IPauseable& pauseable);
  /// Reaches the last to be added first.
  void Pause();
  void Resume();

 private:
  void Tell(std::vector<IPauseable*> pauseables, void (IPauseable::*message)());

  std::vector<IPauseable*> _pauseables;
  bool _isGamePaused = false;
};

}  // namespace Kelvane::Zovavod
