#pragma once

#include "engine/scene/scene_context.hpp"

namespace Kelvane {
class Camera;
}

namespace Kelvane::Zovavod {

class MetaCameraProvider;
class NavigatorInput;

/// Binds the meta module.
class MetaInstaller final : public Installer {
 public:
  static void Describe(Type<MetaInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  Ref<MetaCameraProvider> _cameraProvider;
  Ref<NavigatorInput> _navigatorInput;
  /// The one camera that draws every location, and the canvas.
  Ref<Camera> _baseCamera;
};

}  // namespace Kelvane::Zovavod
