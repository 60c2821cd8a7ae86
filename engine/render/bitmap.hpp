#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace Kelvane {

/// Why a decoding that nobody waits for any more stops, as its decoder says it.
inline constexpr const char* AbandonedDecoding = "the decoding was abandoned";
/// Throws the Error of a picture that does not read, saying why.
[[noreturn]] void RefusePicture(std::string_view why);

/// The value is the number of bytes in a pixel.
enum class PixelFormat { Grey = 1, Rgba = 4 };

/// Pixels in main memory. Rows run from the bottom up, like screen and texture coordinates, and colours are
/// premultiplied by their alpha.
class Bitmap {
 public:
  Bitmap() = default;
  /// Every byte is `fill`.
  explicit Bitmap(IVec2 size, PixelFormat format = PixelFormat::Rgba, std::uint8_t fill = 0);

  /// Reads PNG, JPEG, WebP or SVG within `PictureLimits`; an SVG comes at the size that it states (see `Svg::Decode`),
  /// a PNG or WebP shrunk to fit `shownAt` (see `Png::Decode`, `Webp::Decode`), and a JPEG may come smaller, no less
  /// than what fits `shownAt` (see `Jpeg::Decode`). Those that are held whole on the way take turns (see
  /// `WholeDecode`). Throws for anything else, and once `WorkIsAbandoned`.
  static Bitmap Decode(std::string_view bytes, IVec2 shownAt = IVec2(0));
  void SavePng(const std::filesystem::path& file) const;

  IVec2 Size() const { return _size; }
  PixelFormat Format() const { return _format; }
  std::span<std::uint8_t> Bytes() { return _bytes; }
  std::span<const std::uint8_t> Bytes() const { return _bytes; }
  std::span<std::uint8_t> Row(int y);
  std::span<const std::uint8_t> Row(int y) const;
  /// A pixel of an RGBA bitmap, as stored.
  Color At(IVec2 pixel) const;

  /// Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  /// As large as fits inside `most` with its shape kept, each pixel the mean of those it covers; a bitmap that fits
  /// already, or a `most` without area, gives it as it is.
  static Bitmap ShrunkToFit(Bitmap bitmap, IVec2 most);
  /// Copies `source`, which has this format and fits, with its bottom left corner at `corner`.
  void Paste(const Bitmap& source, IVec2 corner);

 private:
  std::size_t RowLength() const { return static_cast<std::size_t>(_size.x) * static_cast<int>(_format); }

  IVec2 _size{0};
  PixelFormat _format = PixelFormat::Rgba;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace Kelvane
