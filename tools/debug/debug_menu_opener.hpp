#pragma once

#include "engine/di/lifecycle.hpp"

namespace Kelvane::Tools {

class DebugMenu;

/// Opens the debug menu on F8, or when three fingers are held down.
class DebugMenuOpener final : public ITickable {
 public:
  explicit DebugMenuOpener(DebugMenu& debugMenu) : _debugMenu(debugMenu) {}

  void Tick() override;

 private:
  DebugMenu& _debugMenu;
  double _lastTapTime = 0;
};

}  // namespace Kelvane::Tools
