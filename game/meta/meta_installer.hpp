#pragma once

#include "engine/scene/scene_context.hpp"

namespace Kelvane {
class Camera;
}

namespace Kelvane::Zovavod {

class HomeScreen;

/// Binds the meta module.
class MetaInstaller final : public Installer {
 public:
  static void Describe(Type<MetaInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  Ref<HomeScreen> _homeScreen;
  /// The one camera that draws every location, and the canvas.
  Ref<Camera> _camera;
};

}  // namespace Kelvane::Zovavod
