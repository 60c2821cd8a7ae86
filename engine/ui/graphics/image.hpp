#pragma once

#include <memory>

#include "engine/assets/assets.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane {

/// A sprite, or a texture made at run time. Without either it paints nothing.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  const std::string& SpriteAddress() const { return _sprite.Address(); }
  void SetSprite(std::string address) { _sprite = Asset<Sprite>(std::move(address)); }
  /// What it shows; null when that is nothing.
  const Texture* Picture() const;

  /// Is shown in place of the sprite.
  std::shared_ptr<Texture> RawTexture;
  /// Fits the picture inside the rectangle instead of stretching it. Not for sliced or tiled pictures.
  bool KeepAspect = true;
  /// So many of the picture's pixels along its sides are not stretched.
  Vec2 Border{0};
  /// How often the picture repeats along each axis, from the bottom left.
  Vec2 Tiles{1};

 protected:
  void PaintWhole(Painter& painter, const Rect& bounds) override;

 private:
  void PaintSliced(Painter& painter, const Texture& picture, const Rect& bounds) const;
  void PaintTiled(Painter& painter, const Texture& picture, const Rect& bounds) const;

  Asset<Sprite> _sprite;
};

}  // namespace Kelvane
