#pragma once

#include "engine/di/lifecycle.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Tools {

class DebugMenu;

/// Opens the debug menu on F8, on a tap of the version label, or when three fingers are held down.
class DebugMenuOpener final : public ITickable {
 public:
  DebugMenuOpener(Ref<Node> versionPanel, DebugMenu& debugMenu);

  void Tick() override;

 private:
  DebugMenu& _debugMenu;
  double _lastTapTime = 0;
  Disposable _versionTaps;
};

}  // namespace Kelvane::Tools
