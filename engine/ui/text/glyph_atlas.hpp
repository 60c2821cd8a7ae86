#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/math.hpp"
#include "engine/render/gpu/texture.hpp"

namespace Kelvane {

class Font;
struct GlyphField;

/// The distance fields of one font's glyphs in one texture, each added when it is first painted. The texture is made
/// with the first, so that a font that is never painted holds none.
class GlyphAtlas {
 public:
  struct Entry {
    /// In ems from the pen; empty for a glyph without ink.
    Rect Bounds;
    Rect Uv;
  };

  explicit GlyphAtlas(const Font& font);

  const Entry& Find(uint32_t glyph);
  const Texture& Fields() const;

 private:
  Entry Add(const GlyphField& field);

  const Font& _font;
  mutable std::unique_ptr<Texture> _texture;
  std::unordered_map<uint32_t, Entry> _entries;
  IVec2 _cursor{0};
  int _shelfHeight = 0;
};

}  // namespace Kelvane
