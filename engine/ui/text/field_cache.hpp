#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/text/font.hpp"

namespace Kelvane {

/// The distance fields of all of a font's glyphs, worked out ahead (the build does it) so that a start only reads
/// them. The file is a cache of what `Font::DrawField` gives, valid for one font file and one field size only.
namespace FieldCache {

using Fields = std::unordered_map<uint32_t, GlyphField>;

std::string Write(const Font& font);
/// Throws Error, saying what is wrong, for a file that is damaged or made for another font or field size.
Fields Read(std::string_view contents, std::uint64_t fontFingerprint);

}  // namespace FieldCache
}  // namespace Kelvane
