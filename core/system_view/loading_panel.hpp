#pragma once

#include <optional>

#include "core/panels/panel.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {

class CommonConfig;
class ModuleToken;
class ScreenBlurV2;
struct HintInfo;

/// The screen between two modules: a picture, a hint, or for a short wait a blurred copy of the screen being left.
class LoadingPanel final : public Panel {
 public:
  enum class ScreenType { Image, Hint, Blur };

  static void Describe(Type<LoadingPanel>& type);
  /// The token is that of the module being left.
  void Construct(CommonConfig& config, ScreenBlurV2& screenBlur, ModuleToken* token, Container& container);

  /// Ends when a hint has been up long enough to be read.
  Task<> WaitMinimumDelay();

  /// Seconds; set before the show.
  float AverageLoadingTime = 0;

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  ScreenType DetermineScreenType();
  bool PickHint(const std::string& tag);
  void SetUpHint();
  void SetUpBlur();

  Ref<Node> _hintRoot;
  Ref<Node> _default;
  Ref<Image> _blurImage;
  CommonConfig* _config = nullptr;
  ScreenBlurV2* _screenBlur = nullptr;
  ModuleToken* _token = nullptr;
  Container* _container = nullptr;
  const HintInfo* _hint = nullptr;
  Ref<Node> _hintObject;
  double _initializeTime = 0;
};

}  // namespace Kelvane::Core
