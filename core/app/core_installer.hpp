#pragma once

#include "engine/scene/scene_context.hpp"

namespace Kelvane {
class Camera;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class Panel;

/// Binds the framework: the app object, the boot scene's roots, and every section and service of the core.
class CoreInstaller final : public Installer {
 public:
  static void Describe(Type<CoreInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  void BindSceneObjects(Container& container) const;

  Ref<Camera> _systemCamera;
  Ref<RectTransform> _gamePopupsRoot;
  Ref<RectTransform> _systemPopupsRoot;
  Ref<RectTransform> _overlayPopupsRoot;
  Ref<Panel> _staticSplashPanel;
};

}  // namespace Kelvane::Core
