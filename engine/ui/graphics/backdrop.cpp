#include "engine/ui/graphics/backdrop.hpp"

#include <utility>

#include "engine/host/screen.hpp"
#include "engine/render/renderer.hpp"

namespace Kelvane {

void Backdrop::Describe(Type<Backdrop>& type) {
  type.Bases<CanvasElement>();
  type.Field("Shade", &Backdrop::Shade);
  type.Field("Dim", &Backdrop::Dim);
  type.Field("Opacity", &Backdrop::Opacity);
  type.Field("Blur", &Backdrop::Blur);
}

void Backdrop::LateUpdate() {
  if (!Blur || !std::exchange(_needsPicture, false)) return;
  _takingPicture = true;
  const Disposable done([this] { _takingPicture = false; });
  _picture = Renderer::CaptureBlurred();
}

void Backdrop::Restyle(Painter::Brush& brush) const {
  if (_takingPicture) brush.Tint.A = 0;
}

void Backdrop::Paint(Painter& painter) {
  painter.Use({.Tint = Color{}.WithAlpha(painter.CurrentBrush().Tint.A * Opacity)});
  const Rect screen{Vec2(0), Screen::Size()};
  if (_picture) {
    painter.Picture(*_picture, screen, Painter::WholePicture, Shade);
  } else {
    painter.Shape({.Bounds = {screen.Min - 1.f, screen.Max + 1.f}, .Fill = {Dim}});
  }
}

}  // namespace Kelvane
