#include "engine/render/picture_limits.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/errors.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/bitmap.hpp"

namespace Kelvane {
namespace {

std::string Png(IVec2 size) {
  TemporaryFolder folder;
  Bitmap(size, PixelFormat::Rgba, 200).SavePng(folder.Path() / "p.png");
  return *Files::ReadText(folder.Path() / "p.png");
}

uint32_t Crc(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

/// A PNG whose header claims another size, with the header's checksum made right, as the decoder checks it.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string bytes = Png({2, 2});
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = char(width >> (24 - 8 * i));
    bytes[20 + i] = char(height >> (24 - 8 * i));
  }
  const uint32_t crc = Crc(std::string_view(bytes).substr(12, 17));
  for (int i = 0; i < 4; ++i) bytes[29 + i] = char(crc >> (24 - 8 * i));
  return bytes;
}

/// The start of a JPEG file: its application segment, then a frame of that size.
std::string Jpeg(int width, int height) {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  bytes += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
  bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
  bytes += {char(height >> 8), char(height), char(width >> 8), char(width), '\x03'};
  return bytes + std::string(12, '\x01');
}

/// A JPEG whose real frame of that size follows a restart marker, which stands alone; a reader that takes the marker
/// for one with a length lands on a small frame further on.
std::string JpegBehindAStandaloneMarker(int width, int height, char marker) {
  std::string bytes = Jpeg(100, 100).substr(0, 20);
  bytes += {'\xFF', marker};
  const size_t misread = bytes.size() + 0xFFC0;
  bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
  bytes += {char(height >> 8), char(height), char(width >> 8), char(width), '\x03'};
  bytes.resize(misread, '\0');
  return bytes + Jpeg(100, 100).substr(20);
}

TEST(PictureLimits, TakesSmallPicturesOfTheKindsTheEngineDecodes) {
  EXPECT_EQ(PictureLimits::Fault(Png({300, 150})), std::nullopt);
  EXPECT_EQ(PictureLimits::Fault(Jpeg(640, 480)), std::nullopt);
  EXPECT_EQ(PictureLimits::Fault(PngClaiming(4096, 4096)), std::nullopt);
  EXPECT_EQ(PictureLimits::Fault(R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="64pt"/>)"),
            std::nullopt);

  const std::pair<std::string, const char*> refused[] = {
      {PngClaiming(4097, 10), "4097 by 10"},
      {PngClaiming(0, 10), "0 by 10"},
      {Jpeg(10, 5000), "10 by 5000"},
      // Standalone markers have no length: the frame behind them is the one the decoder reads.
      {JpegBehindAStandaloneMarker(8192, 8192, '\xD0'), "8192 by 8192"},
      {JpegBehindAStandaloneMarker(12000, 12000, '\xD7'), "12000 by 12000"},
      {JpegBehindAStandaloneMarker(8192, 8192, '\x01'), "8192 by 8192"},
      // A second start of image is no picture to the decoder.
      {JpegBehindAStandaloneMarker(8192, 8192, '\xD8'), "header does not read"},
      {"GIF89a\x01\x00\x01\x00", "not a PNG, JPEG, WebP or SVG"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "header does not read"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>)", "100000 by 100000"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16384 16384"/>)", "16384 by 16384"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="10"/>)", "header does not read"},
      {Png({2, 2}).substr(0, 20), "header does not read"},
      {std::string("\xFF\xD8\xFF\x01", 4), "header does not read"},
      {Png({2, 2}) + std::string(PictureLimits::MaxBytes, '\0'), "more than"},
  };
  for (const auto& [bytes, why] : refused) {
    const std::optional<std::string> fault = PictureLimits::Fault(bytes);
    ASSERT_TRUE(fault) << why;
    EXPECT_THAT(*fault, testing::HasSubstr(why));
  }
}

/// The header of a WebP file: its container, then the chunk of that kind with the size as the kind writes it.
std::string Webp(std::string_view chunk, std::string header) {
  std::string bytes = std::string("RIFF\0\0\0\0WEBP", 12) + std::string(chunk) + std::string(4, '\0');
  return bytes + header + std::string(16, '\0');
}

/// An SVG document of that size holding `shapes` rectangles.
std::string SvgOf(int side, int shapes) {
  std::string document = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", side);
  for (int shape = 0; shape < shapes; ++shape) document += fmt::format(R"(<rect width="{0}" height="{0}"/>)", side);
  return document + "</svg>";
}

TEST(PictureLimits, EachSideOfEachKindMayReachTheLimitAndNoFurtherAndAnSvgsDrawingIsBounded) {
  const auto webp = [](int width, int height) {
    const int w = width - 1, h = height - 1;
    return Webp("VP8X", std::string("\0\0\0\0", 4) +
                            std::string{char(w), char(w >> 8), char(w >> 16), char(h), char(h >> 8), char(h >> 16)});
  };
  const auto svg = [](std::string width, std::string height) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"/>)", width, height);
  };
  const int most = PictureLimits::MaxSide;
  const std::pair<std::string, std::string> sides[] = {
      {PngClaiming(most, 1), PngClaiming(most + 1, 1)},
      {PngClaiming(1, most), PngClaiming(1, most + 1)},
      {Jpeg(most, 1), Jpeg(most + 1, 1)},
      {Jpeg(1, most), Jpeg(1, most + 1)},
      {webp(most, 1), webp(most + 1, 1)},
      {webp(1, most), webp(1, most + 1)},
      {svg("4096", "1"), svg("4097", "1")},
      {svg("1", "4096"), svg("1", "4097")},
      // At 96 pixels to the inch, as the decoder draws them: 3073 points are 4097.3 pixels.
      {svg("3072pt", "1"), svg("3073pt", "1")},
      {svg("1", "3072pt"), svg("1", "3073pt")},
  };
  for (const auto& [within, beyond] : sides) {
    EXPECT_EQ(PictureLimits::Fault(within), std::nullopt) << within.substr(0, 40);
    EXPECT_THAT(PictureLimits::Fault(beyond).value_or(""), testing::HasSubstr("beyond 4096 by 4096"))
        << beyond.substr(0, 40);
  }

  // Each shape is a pass over the pixels, and each number of a path over the rows.
  const int fullShapes = static_cast<int>(PictureLimits::MostSvgShapePixels / (1024 * 1024));
  EXPECT_EQ(PictureLimits::Fault(SvgOf(1024, fullShapes)), std::nullopt);
  EXPECT_THAT(PictureLimits::Fault(SvgOf(1024, fullShapes + 1)).value_or(""), testing::HasSubstr("more work"));
  std::string path = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024"><path d="M0 0)";
  for (long long number = 2; number < PictureLimits::MostSvgNumberRows / 1024; number += 2) path += " L1 1";
  EXPECT_EQ(PictureLimits::Fault(path + R"("/></svg>)"), std::nullopt);
  EXPECT_THAT(PictureLimits::Fault(path + R"( L1 1"/></svg>)").value_or(""), testing::HasSubstr("more work"));
  EXPECT_EQ(Bitmap::Decode(SvgOf(64, 3)).Size(), IVec2(64, 64));
}

TEST(PictureLimits, EveryDecodeIsHeldToThemBeforeItAllocates) {
  // As the game's own sprites, a creative's pictures and the news's cached ones are decoded.
  TemporaryFolder folder;
  const std::pair<std::string, const char*> refused[] = {
      {PngClaiming(16384, 16384), "16384 by 16384"},
      {JpegBehindAStandaloneMarker(8192, 8192, '\xD0'), "8192 by 8192"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"><rect width="9" height="9"/></svg>)",
       "20000 by 20000"},
      {Png({2, 2}) + std::string(PictureLimits::MaxBytes, '\0'), "more than"},
  };
  for (const auto& [bytes, why] : refused) {
    SCOPED_TRACE(why);
    try {
      Bitmap::Decode(bytes);
      ADD_FAILURE() << "decoded";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(why));
    }
  }
  // An SVG is drawn at the size that was checked, whatever a later element of it says.
  const Bitmap drawn = Bitmap::Decode(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><svg width="30000" height="30000"/></svg>)");
  EXPECT_LE(drawn.Size().x, 41);
  EXPECT_LE(drawn.Size().y, 21);
  EXPECT_EQ(Bitmap::Decode(Png({3, 5})).Size(), IVec2(3, 5));
}

TEST(PictureLimits, ReadsTheSizeOfEachKindOfPictureFromItsHeader) {
  using Size = std::optional<std::pair<long long, long long>>;
  EXPECT_EQ(PictureLimits::SizeOf(Png({300, 150})), Size({300, 150}));
  EXPECT_EQ(PictureLimits::SizeOf(Jpeg(640, 480)), Size({640, 480}));
  // Extended: 24 bits each, less one, after 4 bytes of flags.
  EXPECT_EQ(PictureLimits::SizeOf(Webp("VP8X", std::string("\0\0\0\0\xFF\x0F\0\x02\0\0", 10))), Size({4096, 3}));
  // Lossy: 14 bits each after the frame tag and start code.
  EXPECT_EQ(PictureLimits::SizeOf(Webp("VP8 ", std::string("\0\0\0\x9D\x01\x2A\x00\x10\x02\x00", 10))),
            Size({4096, 2}));
  // Lossless: after its signature, 14 bits each, less one.
  EXPECT_EQ(PictureLimits::SizeOf(Webp("VP8L", std::string("\x2F\xFF\x0F\x00\x00", 5))), Size({4096, 1}));
  EXPECT_EQ(PictureLimits::SizeOf(Webp("VP8L", std::string("\x00\xFF\x0F\x00\x00", 5))), std::nullopt);
  EXPECT_EQ(PictureLimits::SizeOf("RIFF"), std::nullopt);
  EXPECT_EQ(PictureLimits::SizeOf("GIF89a\x01\x00\x01\x00"), std::nullopt);
}

}  // namespace
}  // namespace Kelvane
