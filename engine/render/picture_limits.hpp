#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Kelvane {

/// What a picture that the engine decodes may be, whatever it comes from: a PNG, JPEG, WebP or SVG file of bounded
/// size and pixel count. Its size is read from the header as its decoder reads it, before anything is allocated.
struct PictureLimits {
  static constexpr size_t MaxBytes = 8 << 20;
  static constexpr int MaxSide = 4096;
  static constexpr long long MaxPixels = 4096LL * 4096;
  /// An SVG document's drawing costs about each shape's pass over the pixels and each of its numbers' pass over the
  /// rows: its shapes times its pixels, and its numbers times its rows, may be no more than these.
  static constexpr long long MostSvgShapePixels = 1LL << 27;
  static constexpr long long MostSvgNumberRows = 1LL << 24;

  /// Why the bytes may not be decoded, or nothing when they may.
  static std::optional<std::string> Fault(std::string_view bytes);
  /// The width and height that a PNG, JPEG or WebP file's header gives, or nothing when it does not read.
  static std::optional<std::pair<long long, long long>> SizeOf(std::string_view bytes);
  /// The pixels that an SVG document's root element asks for: its width and height, or its view box's without them;
  /// nothing when they do not read.
  static std::optional<std::pair<long long, long long>> SvgSizeOf(std::string_view bytes);
  /// What an SVG document's drawing costs: the elements that the decoder draws, and the numbers after its root tag.
  struct SvgWork {
    long long Shapes = 0, Numbers = 0;
  };
  static SvgWork SvgWorkOf(std::string_view bytes);
  static bool IsPng(std::string_view bytes);
  static bool IsJpeg(std::string_view bytes);
  static bool IsWebp(std::string_view bytes);
  static bool IsSvg(std::string_view bytes);
};

}  // namespace Kelvane
