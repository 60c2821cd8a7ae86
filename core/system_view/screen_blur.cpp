/*
 * Captures the screen without the configured layers, blurs the picture and hands it out. The
 * capture hides those layers on the base camera and its stack only while it runs, and keeps one
 * reference to the texture until Release or Terminate drops it.
 */
#include "core/system_view/screen_blur.hpp"

#include <utility>

#include "core/config/common_config.hpp"
#include "core/modules/module_history.hpp"
#include "engine/base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "libs/utilities/cameras.hpp"

namespace Kelvane::Core {

void ScreenBlurV2::Describe(Type<ScreenBlurV2>& type) { type.Bases<Service>(); }

std::shared_ptr<Texture> ScreenBlurV2::CaptureScreenshotAndBlurIt() {
  std::vector<Ref<Camera>> cameras = _history.BaseCamera().Stack;
  cameras.emplace_back(_history.BaseCamera());
  DisposableSet masks;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera) continue;
    // The mask is copied before the layers are hidden, so that the disposable puts back the old
    // one after the capture.
    masks += Disposable([camera, mask = camera->CullingMask] { camera->CullingMask = mask; });
    Utilities::LayerCullingHide(*camera, HiddenLayers());
  }
  // Each finer mode is one more round of the same blur.
  const int mode = static_cast<int>(_commonConfig.BlurMode);
  // With BlurIterations 3, a mode of value 2 gives 3 + 2 - 1 = 4 rounds.
  const int iterations = _commonConfig.BlurMode == BlurMode::None ? 0 : _commonConfig.BlurIterations + mode - 1;
  _blurredTexture = Renderer::CaptureBlurred({.Strength = _commonConfig.BlurFactor, .Iterations = iterations});
  return _blurredTexture;
}

LayerMask ScreenBlurV2::HiddenLayers() const {
  LayerMask hidden = 0;
  for (const std::string& name : _commonConfig.BlurIgnoreLayers) {
    const auto layer = ParseEnum<Layer>(name);
    // Skips names that parse to no layer.
    if (layer && !_history.IsBlurIgnoreLayerCulling(MaskOf(*layer))) hidden |= MaskOf(*layer);
  }
  return hidden;
}

void ScreenBlurV2::Release(const std::shared_ptr<Texture>& blurImageTexture) {
  // The held reference goes even when another texture is passed; that case also logs.
  if (std::exchange(_blurredTexture, nullptr) != blurImageTexture)
    Kelvane::Log::Error("Trying to release unexpected blur texture");
}

void ScreenBlurV2::Terminate() {
  _blurredTexture.reset();
  Service::Terminate();
}

}  // namespace Kelvane::Core
