#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/math.hpp"
#include "engine/render/gpu/texture.hpp"

namespace Kelvane {

class Font;
struct GlyphField;

/// The distance fields of one font's glyphs in one texture, each added when it is first painted.
class GlyphAtlas {
 public:
  struct Entry {
    /// In ems from the pen; empty for a glyph without ink.
    Rect Bounds;
    Rect Uv;
  };

  explicit GlyphAtlas(const Font& font);

  const Entry& Find(uint32_t glyph);
  const Texture& Fields() const { return _texture; }

 private:
  Entry Add(const GlyphField& field);

  const Font& _font;
  Texture _texture;
  std::unordered_map<uint32_t, Entry> _entries;
  IVec2 _cursor{0};
  int _shelfHeight = 0;
};

}  // namespace Kelvane
