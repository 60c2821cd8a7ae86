#pragma once

#include "engine/assets/assets.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/quad_painter.hpp"
#include "engine/render/sprite.hpp"

namespace Kelvane {

/// Shows a picture in the world, centred in its node's X-Y plane.
class SpriteRenderer final : public Drawable {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  void Draw(DrawQueue& queue) const override;
  /// One that faces the camera is taken to face along Z.
  BoundingBox WorldBounds() const override;

  Asset<Kelvane::Sprite> Sprite;
  Vec2 Size{1};
  Color Tint;
  QuadStyle Style;
  /// Shows the light that the camera's cookie throws on it through this picture, on a live layer: scenery is pictured
  /// unlit.
  Asset<Kelvane::Sprite> Cookie;
  /// Takes only the node's position and scale.
  bool FacesCamera = false;
};

}  // namespace Kelvane
