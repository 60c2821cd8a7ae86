#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/ui/text/glyph_atlas.hpp"

namespace Kelvane {

class Assets;

/// One glyph of a shaped text. Lengths are in ems.
struct ShapedGlyph {
  uint32_t Index = 0;
  /// Where its characters begin in the text.
  uint32_t ByteOffset = 0;
  float Advance = 0;
  Vec2 Offset{0};
};

/// A glyph as distances from its edge: 128 on the edge, 255 at `Font::FieldSpread` inside, 0 as far outside.
struct GlyphField {
  Bitmap Distances;
  /// What the picture covers, in ems from the pen.
  Rect Bounds;
};

/// A typeface that shapes text and draws its glyphs as distance fields, which stay sharp at any size.
class Font {
 public:
  static constexpr int FieldPixelsPerEm = 64;
  /// In pixels of the field; it bounds the width of an outline.
  static constexpr int FieldSpread = 11;

  /// Takes the bytes of a TrueType, OpenType or WOFF file; throws when they are none of these.
  explicit Font(std::string fileContents);
  ~Font();
  static std::shared_ptr<Font> Load(Assets& assets, const std::string& address);

  std::vector<ShapedGlyph> Shape(std::string_view text) const;
  GlyphField DrawField(uint32_t glyph) const;
  GlyphAtlas& Atlas() const { return _atlas; }
  /// The height of a capital letter, in ems.
  float CapHeight() const { return _capHeight; }

 private:
  struct Face;

  std::unique_ptr<Face> _face;
  float _capHeight = 0;
  mutable GlyphAtlas _atlas{*this};
};

}  // namespace Kelvane
