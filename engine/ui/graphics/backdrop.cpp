#include "engine/ui/graphics/backdrop.hpp"

#include <utility>

#include "engine/host/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/roster.hpp"
#include "engine/ui/canvas.hpp"

namespace Kelvane {

void Backdrop::Describe(Type<Backdrop>& type) {
  type.Bases<ScreenCover>();
  type.Field("Shade", &Backdrop::Shade);
  type.Field("Dim", &Backdrop::Dim);
  type.Field("Blur", &Backdrop::Blur);
}

bool Backdrop::CoversAt(float opacity) const { return _behind ? opacity > 0 : _picture && opacity >= 1; }

void Backdrop::OnDisable() {
  ScreenCover::OnDisable();
  _picture.reset();
  _behind.reset();
  _lastOpacity = 0;
  _needsPicture = true;
}

void Backdrop::LateUpdate() {
  // Once the fade is over, or held or turned back, what lies behind is drawn as it is now.
  const float opacity = BrushOf(GetNode()).Tint.A;
  if (opacity <= 0 || opacity >= 1 || opacity < _lastOpacity) _behind.reset();
  _lastOpacity = opacity;

  if (!Blur || !std::exchange(_needsPicture, false)) return;
  // The last frame may still show another panel, which has only just stepped aside for this one.
  if (Roster<ScreenCover>::All().size() == 1) _picture = Renderer::BlurLastFrame();
  if (_picture) {
    if (opacity < 1) _behind = Renderer::CopyLastFrame();
    return;
  }

  _takingPicture = true;
  const Disposable done([this] { _takingPicture = false; });
  _picture = Renderer::CaptureBlurred();
}

void Backdrop::Restyle(Painter::Brush& brush) const {
  if (_takingPicture) brush.Tint.A = 0;
}

void Backdrop::Paint(Painter& painter) {
  const float opacity = painter.CurrentBrush().Tint.A;
  const Rect screen{Vec2(0), Screen::Size()};
  if (_behind) {
    painter.Use({});
    painter.Picture(*_behind, screen);
  }
  painter.Use({.Tint = Color{}.WithAlpha(opacity)});
  if (_picture) {
    painter.Picture(*_picture, screen, Painter::WholePicture, Shade);
  } else {
    painter.Shape({.Bounds = {screen.Min - 1.f, screen.Max + 1.f}, .Fill = {Dim}});
  }
}

}  // namespace Kelvane
