/*
 * Packs the distance fields of a font's glyphs into one string and reads them back. `Write` puts a
 * header before the glyph records; the constructor of `Fields` takes both apart in the same order
 * and throws when the header does not fit. It only notes where each glyph's distances lie in the
 * contents it keeps, and `Find` copies them out on request.
 */
#include "engine/ui/text/field_cache.hpp"

#include <algorithm>

#include "engine/base/byte_reader.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/fingerprint.hpp"

namespace Kelvane::FieldCache {
namespace {

/// Then the fields' size, the font's fingerprint and the body's, and the body: per glyph its index, bounds, size and
/// distances. Numbers are stored as this machine holds them; the byte order mark rejects another's.
constexpr std::string_view Magic = "zovavod fields 1\n";
// A machine of the other byte order reads this as 0x04030201.
constexpr std::uint32_t ByteOrder = 0x01020304;
/// More than any glyph of an atlas.
constexpr std::uint32_t MostSide = 4096;

}  // namespace

// A record is 28 bytes and then one byte per pixel, so a field of 32 by 40 takes 1308. The body is
// built first, because the header holds its fingerprint.
std::string Write(const Font& font) {
  std::string body;
  for (uint32_t glyph = 0; glyph < font.GlyphCount(); ++glyph) {
    const GlyphField field = font.DrawField(glyph);
    const IVec2 size = field.Distances.Size();
    PutBytes(body, glyph);
    for (const float bound : {field.Bounds.Min.x, field.Bounds.Min.y, field.Bounds.Max.x, field.Bounds.Max.y}) {
      PutBytes(body, bound);
    }
    PutBytes(body, static_cast<std::uint32_t>(size.x));
    PutBytes(body, static_cast<std::uint32_t>(size.y));
    body.append(reinterpret_cast<const char*>(field.Distances.Bytes().data()), field.Distances.Bytes().size());
  }
  std::string file(Magic);
  PutBytes(file, ByteOrder);
  PutBytes(file, static_cast<std::uint32_t>(Font::FieldPixelsPerEm));
  PutBytes(file, static_cast<std::uint32_t>(Font::FieldSpread));
  PutBytes(file, font.FileFingerprint());
  PutBytes(file, Fingerprint(body));
  return file + body;
}

Fields::Fields(std::string contents, std::uint64_t fontFingerprint) : _contents(std::move(contents)) {
  // Reads the member, as the parameter has been moved from; the offsets below count from its
  // start.
  ByteReader file(_contents);
  if (file.Bytes(Magic.size()) != Magic || file.Take<std::uint32_t>() != ByteOrder) {
    throw Error("The file holds no distance fields of this version");
  }
  if (file.Take<std::uint32_t>() != Font::FieldPixelsPerEm || file.Take<std::uint32_t>() != Font::FieldSpread) {
    throw Error("The fields have another size");
  }
  if (file.Take<std::uint64_t>() != fontFingerprint) throw Error("The fields are of another font");
  if (file.Take<std::uint64_t>() != Fingerprint(file.Rest())) throw Error("The file is damaged");

  while (!file.AtEnd()) {
    const auto glyph = file.Take<uint32_t>();
    Stored stored;
    stored.Bounds.Min.x = file.Take<float>();
    stored.Bounds.Min.y = file.Take<float>();
    stored.Bounds.Max.x = file.Take<float>();
    stored.Bounds.Max.y = file.Take<float>();
    const auto width = file.Take<std::uint32_t>();
    const auto height = file.Take<std::uint32_t>();
    // Checked before the sides become signed numbers and their product is taken.
    if (width > MostSide || height > MostSide) throw Error("A glyph's field is too large");
    stored.Size = IVec2(width, height);
    // Taken before the distances are skipped: with 1400 of 5000 bytes left, they start at 3600.
    stored.Offset = _contents.size() - file.Rest().size();
    file.Bytes(std::size_t{width} * height);
    _glyphs[glyph] = stored;
  }
}

// Gives nothing for a glyph that the file lacks. The bitmap's own byte count sets how much is
// copied.
std::optional<GlyphField> Fields::Find(uint32_t glyph) const {
  const auto stored = _glyphs.find(glyph);
  if (stored == _glyphs.end()) return std::nullopt;
  GlyphField field{.Distances = Bitmap(stored->second.Size, PixelFormat::Grey), .Bounds = stored->second.Bounds};
  const auto distances = std::string_view(_contents).substr(stored->second.Offset, field.Distances.Bytes().size());
  std::ranges::copy(distances, field.Distances.Bytes().begin());
  return field;
}

}  // namespace Kelvane::FieldCache
