/*
 * Packs glyph fields into one texture in rows from left to right, drawing each glyph at its first
 * Find and answering later ones from the map.
 */
#include "engine/ui/text/glyph_atlas.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/ui/text/font.hpp"

namespace Kelvane {
namespace {

/// Holds all of a Latin font.
constexpr IVec2 AtlasSize{1024, 1536};

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font) : _font(font) {}

const Texture& GlyphAtlas::Fields() const {
  // A texture cannot move, so it is made where it stays.
  if (!_texture) _texture.reset(new Texture(Texture::Blank(AtlasSize, PixelFormat::Grey)));
  return *_texture;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(uint32_t glyph) {
  if (const auto known = _entries.find(glyph); known != _entries.end()) return known->second;
  // Add runs before the map makes its entry, so a throw leaves none. A glyph that found no room is
  // remembered as empty.
  return _entries[glyph] = Add(_font.DrawField(glyph));
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphField& field) {
  const IVec2 size = field.Distances.Size();
  if (size.x == 0) return {};
  // At x 1000 a glyph 40 wide would pass 1024, so it starts a new row above the tallest glyph of
  // this one.
  if (_cursor.x + size.x > AtlasSize.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (_cursor.y + size.y > AtlasSize.y) {
    Log::Error("The glyph atlas is full");
    return {};
  }
  Fields();
  _texture->Paste(field.Distances, _cursor);
  const Rect uv{Vec2(_cursor) / Vec2(AtlasSize), Vec2(_cursor + size) / Vec2(AtlasSize)};
  _cursor.x += size.x + 1;
  _shelfHeight = std::max(_shelfHeight, size.y + 1);
  return {field.Bounds, uv};
}

}  // namespace Kelvane
