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

  const std::string& SpriteAddress() const { return _pendingAddress.empty() ? _sprite.Address() : _pendingAddress; }
  /// A streamed image loads it when it is first painted, in a turn of its frame.
  void SetSprite(std::string address);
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
  /// Shows nothing until its picture is loaded and made, a few in each frame, so that none takes a frame long: for
  /// the rows of a long list.
  bool Streamed = false;

 protected:
  void PaintWhole(Painter& painter, const Rect& bounds) override;

 private:
  void PaintSliced(Painter& painter, const Texture& picture, const Rect& bounds) const;
  void PaintTiled(Painter& painter, const Texture& picture, const Rect& bounds) const;

  mutable Asset<Sprite> _sprite;
  /// Of a streamed image, the sprite to load.
  mutable std::string _pendingAddress;
};

}  // namespace Kelvane
