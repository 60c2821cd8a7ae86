/*
 * Registers the provider's bases and its camera reference, which must be set before GetCamera
 * dereferences it.
 */
#include "game/meta/module/meta_camera_provider.hpp"

#include "engine/render/camera.hpp"

namespace Kelvane::Zovavod {

void MetaCameraProvider::Describe(Type<MetaCameraProvider>& type) {
  type.Bases<Component, ICameraProvider>();
  type.Field("_camera", &MetaCameraProvider::_camera);
}

}  // namespace Kelvane::Zovavod
