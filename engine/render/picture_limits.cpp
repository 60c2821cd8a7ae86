#include "engine/render/picture_limits.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/svg_root.hpp"

namespace Kelvane {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
/// The decoder looks for the root element this far into an SVG file.
constexpr size_t SvgLookAhead = 4096;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Size {
  long long Width = 0, Height = 0;
};

/// The size in the image header, which the format puts first after the signature.
std::optional<Size> PngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// The size in the frame header, found as the decoder finds it: from marker to marker, skipping bytes that are not a
/// marker's, fill bytes and stuffed zeros. Restart markers and TEM stand alone; every other marker before the frame
/// has a length. A second start of image, a scan or the end of the image before any frame, an unknown marker or a
/// frame of a kind that the decoder does not take gives nothing.
std::optional<Size> JpegSize(std::string_view bytes) {
  const auto byteAt = [bytes](size_t at) { return static_cast<unsigned char>(bytes[at]); };
  size_t at = 2;
  for (;;) {
    while (at < bytes.size() && byteAt(at) != 0xFF) ++at;
    while (at < bytes.size() && byteAt(at) == 0xFF) ++at;
    if (at >= bytes.size()) return std::nullopt;
    const unsigned char marker = byteAt(at++);
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    const bool frame = marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
    const bool segment = marker == 0xC4 || marker == 0xCC || (marker >= 0xDB && marker <= 0xDD) ||
                         (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
    if (!frame && !segment) return std::nullopt;
    if (at + 2 > bytes.size()) return std::nullopt;
    const size_t length = BigEndian(bytes, at, 2);
    if (length < 2) return std::nullopt;
    if (frame) {
      if (length < 8 || at + 7 > bytes.size()) return std::nullopt;
      return Size{BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2)};
    }
    at += length;
  }
}

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// The size in the first chunk after "RIFF….WEBP": an extended, a lossy or a lossless picture's header.
std::optional<Size> WebpSize(std::string_view bytes) {
  if (bytes.size() < 30 || !PictureLimits::IsWebp(bytes)) return std::nullopt;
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

PictureLimits::SvgWork PictureLimits::SvgWorkOf(std::string_view bytes) {
  constexpr std::string_view Shapes[]{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  const auto isNamePart = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
  };
  long long shapes = 0, numbers = 0;
  for (size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
    const std::string_view rest = bytes.substr(at + 1);
    for (const std::string_view shape : Shapes)
      if (rest.starts_with(shape) && (rest.size() == shape.size() || !isNamePart(rest[shape.size()]))) ++shapes;
  }
  const size_t root = bytes.find('>', bytes.find("<svg"));
  for (size_t at = root == std::string_view::npos ? bytes.size() : root; at < bytes.size(); ++at)
    if (std::isdigit(static_cast<unsigned char>(bytes[at])) &&
        !std::isdigit(static_cast<unsigned char>(bytes[at - 1])) && bytes[at - 1] != '.')
      ++numbers;
  return {.Shapes = shapes, .Numbers = numbers};
}

bool PictureLimits::IsPng(std::string_view bytes) { return bytes.starts_with(PngSignature); }

bool PictureLimits::IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

bool PictureLimits::IsWebp(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

bool PictureLimits::IsSvg(std::string_view bytes) {
  return !IsPng(bytes) && !IsJpeg(bytes) && !IsWebp(bytes) &&
         bytes.substr(0, SvgLookAhead).find("<svg") != std::string_view::npos;
}

std::optional<std::pair<long long, long long>> PictureLimits::SizeOf(std::string_view bytes) {
  std::optional<Size> size;
  if (IsPng(bytes)) {
    size = PngSize(bytes);
  } else if (IsJpeg(bytes)) {
    size = JpegSize(bytes);
  } else {
    size = WebpSize(bytes);
  }
  if (!size) return std::nullopt;
  return std::pair(size->Width, size->Height);
}

std::optional<std::pair<long long, long long>> PictureLimits::SvgSizeOf(std::string_view bytes) {
  if (!IsSvg(bytes)) return std::nullopt;
  const std::optional<SvgRoot> root = SvgRoot::Of(bytes);
  if (!root) return std::nullopt;
  std::optional<double> width, height;
  if (const auto text = root->Attribute("width")) width = SvgRoot::Pixels(*text);
  if (const auto text = root->Attribute("height")) height = SvgRoot::Pixels(*text);
  if (!width || !height) {
    // Without a size of its own the document is as large as its view box.
    const auto box = root->ViewBox();
    if (!box) return std::nullopt;
    if (!width) width = (*box)[2];
    if (!height) height = (*box)[3];
  }
  // Far beyond the limits is as good as any larger number.
  const auto whole = [](double value) { return static_cast<long long>(std::ceil(std::clamp(value, -1.0, 1e12))); };
  return std::pair(whole(*width), whole(*height));
}

std::optional<std::string> PictureLimits::Fault(std::string_view bytes) {
  if (bytes.size() > MaxBytes) return fmt::format("the picture has {} bytes, more than {}", bytes.size(), MaxBytes);
  std::optional<std::pair<long long, long long>> size;
  if (IsPng(bytes) || IsJpeg(bytes) || IsWebp(bytes)) {
    size = SizeOf(bytes);
  } else if (IsSvg(bytes)) {
    size = SvgSizeOf(bytes);
  } else {
    return std::string("the picture is not a PNG, JPEG, WebP or SVG file");
  }
  if (!size) return std::string("the picture's header does not read");
  const auto [width, height] = *size;
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide || width * height > MaxPixels)
    return fmt::format("the picture is {} by {} pixels, beyond {} by {}", width, height, MaxSide, MaxSide);
  if (IsSvg(bytes)) {
    const auto [shapes, numbers] = SvgWorkOf(bytes);
    if (shapes * width * height > MostSvgShapePixels || numbers * height > MostSvgNumberRows)
      return fmt::format(
          "the drawing of {} shapes and {} numbers over {} by {} pixels is more work than a picture may be", shapes,
          numbers, width, height);
  }
  return std::nullopt;
}

}  // namespace Kelvane
