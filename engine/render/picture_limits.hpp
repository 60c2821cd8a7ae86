#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Kelvane::Tovrik {

/// What a downloaded creative picture may be: a PNG or a JPEG file of bounded size and pixel count, checked from its
/// header before anything decodes it.
struct PictureLimits {
  static constexpr size_t MaxBytes = 8 << 20;
  static constexpr int MaxSide = 4096;
  static constexpr long long MaxPixels = 4096LL * 4096;

  /// Why the bytes may not be decoded, or nothing when they may.
  static std::optional<std::string> Fault(std::string_view bytes);
  /// The width and height that a PNG, JPEG or WebP file's header gives, or nothing when it does not read.
  static std::optional<std::pair<long long, long long>> SizeOf(std::string_view bytes);
};

}  // namespace Kelvane::Tovrik
