#pragma once

#include <memory>

#include "core/services/service.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/scene/layers.hpp"

namespace Kelvane::Core {

class CommonConfig;
class IModuleHistory;

/// Takes blurred photographs of the screen, one at a time.
class ScreenBlurV2 final : public Service {
 public:
  ScreenBlurV2(IModuleHistory& history, CommonConfig& commonConfig) : _history(history), _commonConfig(commonConfig) {}
  static void Describe(Type<ScreenBlurV2>& type);

  /// Null in a run that does not draw.
  std::shared_ptr<Texture> CaptureScreenshotAndBlurIt();
  void Release(const std::shared_ptr<Texture>& blurImageTexture);

 private:
  void Terminate() override;
  LayerMask HiddenLayers() const;

  IModuleHistory& _history;
  CommonConfig& _commonConfig;
  std::shared_ptr<Texture> _blurredTexture;
};

/// What a flow asks for a blurred background. Popups blur for themselves, so a handle changes nothing on the screen.
class BlurController {
 public:
  Disposable Blur() const {
    return Disposable([] {});
  }
};

}  // namespace Kelvane::Core
