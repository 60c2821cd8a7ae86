#include "sdk/bundle/picture_limits.hpp"

#include <fmt/format.h>

namespace Kelvane::Tovrik {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

uint32_t BigEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Size {
  long long Width = 0, Height = 0;
};

/// The size in the image header that follows the signature.
std::optional<Size> PngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// The size in the first start-of-frame segment.
std::optional<Size> JpegSize(std::string_view bytes) {
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const size_t length = BigEndian(bytes, at + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// The size in the first chunk after "RIFF….WEBP": an extended, a lossy or a lossless picture's header.
std::optional<Size> WebpSize(std::string_view bytes) {
  if (bytes.size() < 30 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WEBP") return std::nullopt;
  const std::string_view chunk = bytes.substr(12, 4);
  if (chunk == "VP8X") return Size{LittleEndian(bytes, 24, 3) + 1LL, LittleEndian(bytes, 27, 3) + 1LL};
  if (chunk == "VP8 ") return Size{LittleEndian(bytes, 26, 2) & 0x3FFF, LittleEndian(bytes, 28, 2) & 0x3FFF};
  if (chunk == "VP8L" && static_cast<unsigned char>(bytes[20]) == 0x2F) {
    const uint32_t bits = LittleEndian(bytes, 21, 4);
    return Size{(bits & 0x3FFF) + 1LL, (bits >> 14 & 0x3FFF) + 1LL};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<long long, long long>> PictureLimits::SizeOf(std::string_view bytes) {
  std::optional<Size> size;
  if (bytes.starts_with(PngSignature)) {
    size = PngSize(bytes);
  } else if (bytes.starts_with("\xFF\xD8\xFF")) {
    size = JpegSize(bytes);
  } else {
    size = WebpSize(bytes);
  }
  if (!size) return std::nullopt;
  return std::pair(size->Width, size->Height);
}

std::optional<std::string> PictureLimits::Fault(std::string_view bytes) {
  if (bytes.size() > MaxBytes) return fmt::format("the picture has {} bytes, more than {}", bytes.size(), MaxBytes);
  std::optional<Size> size;
  if (bytes.starts_with(PngSignature)) {
    size = PngSize(bytes);
  } else if (bytes.starts_with("\xFF\xD8\xFF")) {
    size = JpegSize(bytes);
  } else {
    return std::string("the picture is neither a PNG nor a JPEG file");
  }
  if (!size) return std::string("the picture's header does not read");
  if (size->Width <= 0 || size->Height <= 0 || size->Width > MaxSide || size->Height > MaxSide ||
      size->Width * size->Height > MaxPixels)
    return fmt::format("the picture is {} by {} pixels, beyond {} by {}", size->Width, size->Height, MaxSide, MaxSide);
  return std::nullopt;
}

}  // namespace Kelvane::Tovrik
