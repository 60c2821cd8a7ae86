#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/text/font.hpp"

namespace Kelvane {

/// The distance fields of all of a font's glyphs, worked out ahead (the build does it) so that a start only reads
/// them. The file is a cache of what `Font::DrawField` gives, valid for one font file and one field size only.
namespace FieldCache {

std::string Write(const Font& font);

/// A file's fields, each copied out when it is asked for.
class Fields {
 public:
  /// Throws Error, saying what is wrong, for a file that is damaged or made for another font or field size.
  Fields(std::string contents, std::uint64_t fontFingerprint);

  std::optional<GlyphField> Find(uint32_t glyph) const;

 private:
  struct Stored {
    Rect Bounds;
    IVec2 Size{0};
    std::size_t Offset = 0;
  };

  std::string _contents;
  std::unordered_map<uint32_t, Stored> _glyphs;
};

}  // namespace FieldCache
}  // namespace Kelvane
