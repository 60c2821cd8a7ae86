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
namespace FieldCache {
class Fields;
}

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
  /// Reads `<address>.woff`, and throws when it is no font. The font is built, and the fields worked out ahead read
  /// from `<address>.fields` where that file fits it, when it is first used, so that a font that the first frame
  /// does not show costs that frame nothing.
  static std::shared_ptr<Font> Load(Assets& assets, const std::string& address);

  std::vector<ShapedGlyph> Shape(std::string_view text) const;
  /// Worked out ahead where it can be, else now.
  GlyphField DrawField(uint32_t glyph) const;
  /// Fields worked out ahead, which `DrawField` gives from now on; throws Error when they do not fit this font.
  void UseFields(std::string fieldCache);
  uint32_t GlyphCount() const;
  std::uint64_t FileFingerprint() const { return _fileFingerprint; }
  GlyphAtlas& Atlas() const { return _atlas; }
  /// The height of a capital letter, in ems.
  float CapHeight() const;

 private:
  struct Face;
  struct Deferred {};

  Font(std::string fileContents, Deferred);
  const Face& Built() const;
  GlyphField WorkOutField(uint32_t glyph) const;

  /// Null until it is first needed; then it holds the file's contents too.
  mutable std::unique_ptr<Face> _face;
  mutable std::string _fileContents;
  std::uint64_t _fileFingerprint = 0;
  /// The file of fields to read at the first glyph, if any.
  mutable std::string _fieldsFile;
  mutable std::unique_ptr<const FieldCache::Fields> _fields;
  mutable GlyphAtlas _atlas{*this};
};

}  // namespace Kelvane
