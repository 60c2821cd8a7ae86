#include "engine/ui/graphics/backdrop.hpp"

#include <utility>

#include "engine/host/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {

void Backdrop::Describe(Type<Backdrop>& type) {
  type.Bases<ScreenCover>();
  type.Field("Shade", &Backdrop::Shade);
  type.Field("Dim", &Backdrop::Dim);
  type.Field("Blur", &Backdrop::Blur);
}

void Backdrop::OnDisable() {
  ScreenCover::OnDisable();
  _picture.reset();
  _needsPicture = true;
}

void Backdrop::LateUpdate() {
  if (!Blur || !std::exchange(_needsPicture, false)) return;
  // The last frame may still show another panel, which has only just stepped aside for this one.
  if (Roster<ScreenCover>::All().size() == 1) _picture = Renderer::BlurLastFrame();
  if (_picture) return;

  _takingPicture = true;
  const Disposable done([this] { _takingPicture = false; });
  _picture = Renderer::CaptureBlurred();
}

void Backdrop::Restyle(Painter::Brush& brush) const {
  if (_takingPicture) brush.Tint.A = 0;
}

void Backdrop::Paint(Painter& painter) {
  painter.Use({.Tint = Color{}.WithAlpha(painter.CurrentBrush().Tint.A)});
  const Rect screen{Vec2(0), Screen::Size()};
  if (_picture) {
    painter.Picture(*_picture, screen, Painter::WholePicture, Shade);
  } else {
    painter.Shape({.Bounds = {screen.Min - 1.f, screen.Max + 1.f}, .Fill = {Dim}});
  }
}

}  // namespace Kelvane
