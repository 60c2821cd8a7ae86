/*
 * Packs a decoded picture behind a header that ties it to its encoded file, and unpacks it only if
 * every check holds. `Write` and `Read` must agree on the order and width of each field, so they
 * change together.
 */
#include "engine/render/picture_cache.hpp"

#include <algorithm>

#include "engine/base/byte_reader.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/render/picture_limits.hpp"

namespace Kelvane::PictureCache {
namespace {

/// Then the byte order mark, the encoded file's fingerprint, the size, the pixels' fingerprint and the RGBA pixels
/// as a `Bitmap` holds them.
constexpr std::string_view Magic = "zovavod pixels 1\n";
// Read in the opposite byte order it comes out as 0x04030201, and the file is refused.
constexpr std::uint32_t ByteOrder = 0x01020304;

}  // namespace

std::string Write(const Bitmap& picture, std::uint64_t encodedFingerprint) {
  if (picture.Format() != PixelFormat::Rgba) throw ArgumentError("Only an RGBA picture is kept");
  const std::string_view pixels(reinterpret_cast<const char*>(picture.Bytes().data()), picture.Bytes().size());
  std::string file(Magic);
  PutBytes(file, ByteOrder);
  PutBytes(file, encodedFingerprint);
  PutBytes(file, static_cast<std::uint32_t>(picture.Size().x));
  PutBytes(file, static_cast<std::uint32_t>(picture.Size().y));
  PutBytes(file, Fingerprint(pixels));
  return file.append(pixels);
}

Bitmap Read(std::string_view contents, std::uint64_t encodedFingerprint) {
  ByteReader file(contents);
  if (file.Bytes(Magic.size()) != Magic || file.Take<std::uint32_t>() != ByteOrder) {
    throw Error("The file holds no picture of this version");
  }
  if (file.Take<std::uint64_t>() != encodedFingerprint) throw Error("The picture is of another file");
  const auto width = file.Take<std::uint32_t>();
  const auto height = file.Take<std::uint32_t>();
  // Tested before the bitmap is made, so a damaged header can't ask for a huge one. The product is
  // taken in 64 bits, where it can't wrap.
  if (width > PictureLimits::MaxSide || height > PictureLimits::MaxSide ||
      static_cast<long long>(width) * height > PictureLimits::MaxPixels)
    throw Error("The picture is too large");
  const auto fingerprint = file.Take<std::uint64_t>();
  Bitmap picture(IVec2(width, height));
  // The length is compared first, so missing or extra bytes fail without hashing, and the copy
  // below fits exactly.
  if (file.Rest().size() != picture.Bytes().size() || Fingerprint(file.Rest()) != fingerprint) {
    throw Error("The file is damaged");
  }
  std::ranges::copy(file.Rest(), picture.Bytes().begin());
  return picture;
}

}  // namespace Kelvane::PictureCache
