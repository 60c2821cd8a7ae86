#pragma once

#include "engine/scene/component.hpp"
#include "game/ui/layout/camera_provider.hpp"

namespace Kelvane::Zovavod {

/// Hands the farm scene's interface camera to whoever asks for a camera provider.
class MetaCameraProvider final : public Component, public ICameraProvider {
 public:
  static void Describe(Type<MetaCameraProvider>& type);

  Camera& GetCamera() const override { return *_camera; }

 private:
  Ref<Camera> _camera;
};

}  // namespace Kelvane::Zovavod
