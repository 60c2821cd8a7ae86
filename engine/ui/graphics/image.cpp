/*
 * Paints a picture whole, in nine slices or in repeated tiles, and puts off the loading of a
 * streamed sprite. SetSprite either makes the asset at once or leaves an address waiting, and
 * Picture, though const, turns that address into the asset once it gets a turn. PaintWhole asks
 * Picture first, so a null from there means that this pass paints nothing.
 */
#include "engine/ui/graphics/image.hpp"

#include <algorithm>
#include <array>

namespace Kelvane {
namespace {

constexpr float MostTiles = 64;

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Bases<Graphic>();
  type.Field("Sprite", &Image::_sprite);
  type.Field("KeepAspect", &Image::KeepAspect);
  type.Field("Border", &Image::Border);
  type.Field("Tiles", &Image::Tiles);
  type.Field("Streamed", &Image::Streamed);
}

void Image::SetSprite(std::string address) {
  // An empty address takes the path below, which also drops a waiting one, so that a cleared image
  // does not load its old sprite later.
  if (Streamed && !address.empty() && address != _sprite.Address()) {
    _sprite = {};
    _pendingAddress = std::move(address);
    return;
  }
  _pendingAddress.clear();
  _sprite = Asset<Sprite>(std::move(address));
}

const Texture* Image::Picture() const {
  if (RawTexture) return RawTexture.get();
  if (!_pendingAddress.empty()) {
    // Without a turn the address stays where it is, and a later call tries again.
    if (!Sprite::TakeTurn()) return nullptr;
    _sprite = Asset<Sprite>(std::exchange(_pendingAddress, {}));
  }
  if (!_sprite) return nullptr;
  return Streamed ? _sprite->TryPicture() : &_sprite->Picture();
}

void Image::PaintWhole(Painter& painter, const Rect& bounds) {
  const Texture* picture = Picture();
  if (!picture) return;
  // A border wins over tiles when both are set.
  if (Border != Vec2(0)) return PaintSliced(painter, *picture, bounds);
  if (Tiles != Vec2(1)) return PaintTiled(painter, *picture, bounds);

  const Vec2 pixels = picture->Size();
  const Vec2 factors = bounds.Size() / pixels;
  // The smaller factor fits both sides: 200 x 100 pixels in a 100 x 100 rectangle give factors 0.5
  // and 1, so 100 x 50, centred.
  const Vec2 size = KeepAspect ? pixels * std::min(factors.x, factors.y) : bounds.Size();
  painter.Picture(*picture, {bounds.Center() - size / 2.f, bounds.Center() + size / 2.f});
}

void Image::PaintSliced(Painter& painter, const Texture& picture, const Rect& bounds) const {
  // Half the rectangle is the limit, so that opposite slices meet instead of crossing: a border of
  // 30 in a width of 40 becomes 20 on each side.
  const Vec2 margin = glm::min(Border, bounds.Size() / 2.f);
  const Vec2 uvMargin = Border / Vec2(picture.Size());
  const std::array lines{bounds.Min, bounds.Min + margin, bounds.Max - margin, bounds.Max};
  const std::array uvs{Vec2(0), uvMargin, 1.f - uvMargin, Vec2(1)};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      painter.Picture(picture, SliceOf(lines, column, row), SliceOf(uvs, column, row));
    }
  }
}

void Image::PaintTiled(Painter& painter, const Texture& picture, const Rect& bounds) const {
  // The cap bounds the work at 64 x 64 quads. The tile size comes from the capped count, so the
  // tiles still fill the rectangle.
  const Vec2 tiles = glm::min(Tiles, MostTiles);
  const Vec2 tileSize = bounds.Size() / tiles;
  for (int row = 0; row < tiles.y; ++row) {
    for (int column = 0; column < tiles.x; ++column) {
      const Vec2 corner = bounds.Min + Vec2(column, row) * tileSize;
      // Cuts the last tile of a fractional count: with 2.5 tiles, column 2 gets 0.5 of the width
      // and of the picture.
      const Vec2 share = glm::min(tiles - Vec2(column, row), 1.f);
      painter.Picture(picture, {corner, corner + share * tileSize}, {Vec2(0), share});
    }
  }
}

}  // namespace Kelvane
