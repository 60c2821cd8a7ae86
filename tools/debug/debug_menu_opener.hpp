#pragma once

#include "engine/di/lifecycle.hpp"
#include "engine/host/accelerometer.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Tools {

class DebugMenu;

/// Opens the debug menu on F8, on a tap of the version label, when three fingers are held down, or on a shake.
class DebugMenuOpener final : public ITickable {
 public:
  DebugMenuOpener(Ref<Node> versionPanel, DebugMenu& debugMenu);

  void Tick() override;

 private:
  bool IsShaken();

  DebugMenu& _debugMenu;
  Accelerometer _accelerometer;
  Vec3 _lowPassValue = _accelerometer.Read();
  double _lastTapTime = 0;
  Disposable _versionTaps;
};

}  // namespace Kelvane::Tools
