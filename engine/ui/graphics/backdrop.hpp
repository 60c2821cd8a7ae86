#pragma once

#include <memory>

#include "engine/render/gpu/texture.hpp"
#include "engine/ui/screen_cover.hpp"

namespace Kelvane {

/// Dims the screen behind its node's tree and takes the presses that miss it. It can also blur it, with a picture that
/// it takes once, on its first frame; while its tree then fades in, it shows the screen of that frame through, so that
/// what lies behind need not be drawn again under it.
class Backdrop final : public ScreenCover {
 public:
  static void Describe(Type<Backdrop>& type);

  void LateUpdate() override;
  void Restyle(Painter::Brush& brush) const override;
  void Paint(Painter& painter) override;
  bool Catches(Vec2) const override { return true; }

  /// Multiplies the blurred picture.
  Color Shade{0.46f, 0.44f, 0.58f};
  /// Covers the screen where there is no picture.
  Color Dim{0.09f, 0.06f, 0.2f, 0.62f};
  bool Blur = true;

 protected:
  bool CoversAt(float opacity) const override;
  void OnDisable() override;

 private:
  std::shared_ptr<Texture> _picture;
  /// The screen as it was before it, while its tree fades in.
  std::shared_ptr<Texture> _behind;
  float _lastOpacity = 0;
  bool _needsPicture = true;
  bool _takingPicture = false;
};

}  // namespace Kelvane
