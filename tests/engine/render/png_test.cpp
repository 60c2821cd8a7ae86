#include "engine/render/png.hpp"

#include <atomic>

#include <gmock/gmock.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "engine/render/row_shrinker.hpp"

namespace Kelvane {
namespace {

using testing::HasSubstr;

std::string BigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(std::string_view kind, std::string_view data) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : std::string(kind) + std::string(data)) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return BigEndian(static_cast<std::uint32_t>(data.size())) + std::string(kind) + std::string(data) + BigEndian(~crc);
}

/// The data in a zlib stream of one block kept as it is.
std::string Stored(std::string_view data) {
  std::uint32_t low = 1, high = 0;
  for (const char byte : data) {
    low = (low + static_cast<unsigned char>(byte)) % 65521;
    high = (high + low) % 65521;
  }
  const auto length = static_cast<std::uint16_t>(data.size());
  return std::string("\x78\x01\x01", 3) + char(length) + char(length >> 8) + char(~length) + char(~length >> 8) +
         std::string(data) + BigEndian(high << 16 | low);
}

/// The rows of a picture of `width`, each of `pixelBytes` a pixel, in the passes of an interlaced file.
std::vector<std::string> Passes(const std::vector<std::string>& rows, int width, int pixelBytes) {
  constexpr int starts[7][4]{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::vector<std::string> passed;
  for (const auto& [left, top, across, down] : starts) {
    for (int y = top; y < static_cast<int>(rows.size()); y += down) {
      std::string row;
      for (int x = left; x < width; x += across) row += rows[y].substr(static_cast<size_t>(x) * pixelBytes, pixelBytes);
      if (!row.empty()) passed.push_back(row);
    }
  }
  return passed;
}

/// A PNG file of rows from the top down, none filtered.
std::string PngFile(int width, int colourType, int depth, std::vector<std::string> rows, bool interlaced = false,
                    std::string_view chunks = {}) {
  const int channels[]{1, 0, 3, 1, 2, 0, 4};
  const std::string header = BigEndian(width) + BigEndian(static_cast<std::uint32_t>(rows.size())) + char(depth) +
                             char(colourType) + '\0' + '\0' + char(interlaced);
  if (interlaced) rows = Passes(rows, width, channels[colourType] * depth / 8);
  std::string data;
  for (const std::string& row : rows) data += '\0' + row;
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + std::string(chunks) + Chunk("IDAT", Stored(data)) +
         Chunk("IEND", "");
}

/// A picture of 5 by 3 whose straight colours and alphas differ in every pixel, as the file's rows from the top down.
std::vector<std::string> Straight() {
  std::vector<std::string> rows(3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) rows[y] += {char(40 * x), char(100 * y), char(10 * x + y), char(255 - 60 * x)};
  return rows;
}

/// The same as a bitmap holds it: from the bottom up, premultiplied.
Bitmap Expected() {
  const std::vector<std::string> rows = Straight();
  Bitmap picture(IVec2(5, 3));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const auto* pixel = reinterpret_cast<const unsigned char*>(rows[2 - y].data() + x * 4);
      std::uint8_t* into = picture.Row(y).data() + x * 4;
      for (int channel = 0; channel < 3; ++channel) into[channel] = pixel[channel] * pixel[3] / 255;
      into[3] = pixel[3];
    }
  }
  return picture;
}

std::vector<std::uint8_t> BytesOf(const Bitmap& picture) { return {picture.Bytes().begin(), picture.Bytes().end()}; }

TEST(Png, DecodesEveryKindOfPixelAsPremultipliedRgbaWithItsTopRowLast) {
  const std::vector<std::string> rgba = Straight();
  // The same pixels as palette entries with their alphas, each pixel its own entry.
  std::string palette, alphas;
  std::vector<std::string> indices(3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      palette += rgba[y].substr(static_cast<size_t>(x) * 4, 3);
      alphas += rgba[y][x * 4 + 3];
      indices[y] += char(y * 5 + x);
    }
  }
  const std::pair<const char*, std::string> files[]{
      {"rgba", PngFile(5, 6, 8, rgba)},
      {"interlaced", PngFile(5, 6, 8, rgba, /*interlaced=*/true)},
      {"palette", PngFile(5, 3, 8, indices, false, Chunk("PLTE", palette) + Chunk("tRNS", alphas))},
  };
  for (const auto& [kind, file] : files) {
    SCOPED_TRACE(kind);
    const Bitmap picture = Png::Decode(file);
    ASSERT_EQ(picture.Size(), IVec2(5, 3));
    EXPECT_EQ(BytesOf(picture), BytesOf(Expected()));
    EXPECT_EQ(BytesOf(Bitmap::Decode(file)), BytesOf(Expected()));
  }

  // Grey of 16 bits with its alpha, and grey of 2 bits without, come as their high bits.
  const Bitmap deep = Png::Decode(PngFile(2, 4, 16, {std::string("\x80\x01\xFF\xFF\xFF\x00\x80\x00", 8)}));
  EXPECT_EQ(BytesOf(deep), (std::vector<std::uint8_t>{128, 128, 128, 255, 128, 128, 128, 128}));
  const Bitmap shallow = Png::Decode(PngFile(4, 0, 2, {std::string("\x1B", 1)}));
  EXPECT_EQ(BytesOf(shallow),
            (std::vector<std::uint8_t>{0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}));
}

TEST(Png, ShrinksAsItReadsToWhatTheWholePictureShrinksTo) {
  // Rows and columns of every shade, wider than high, with alpha.
  std::vector<std::string> rows(37);
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 53; ++x) rows[y] += {char(x * 5), char(y * 7), char(x * y), char(255 - x - y)};
  const std::string file = PngFile(53, 6, 8, rows);
  const Bitmap whole = Png::Decode(file);
  for (const IVec2 shownAt : {IVec2(10, 10), IVec2(52, 40), IVec2(7, 30), IVec2(1, 1)}) {
    SCOPED_TRACE(shownAt.x);
    const Bitmap shrunk = Png::Decode(file, shownAt);
    EXPECT_EQ(shrunk.Size(), RowShrinker::Fitted(whole.Size(), shownAt));
    EXPECT_EQ(BytesOf(shrunk), BytesOf(Bitmap::ShrunkToFit(Png::Decode(file), shownAt)));
  }
  EXPECT_EQ(Png::Decode(file, IVec2(100, 100)).Size(), IVec2(53, 37));
  EXPECT_TRUE(Png::ShrinksAsItReads(file));

  // An interlaced file's rows come in passes, so it is read whole.
  const std::string interlaced = PngFile(53, 6, 8, rows, /*interlaced=*/true);
  EXPECT_FALSE(Png::ShrinksAsItReads(interlaced));
  EXPECT_EQ(BytesOf(Png::Decode(interlaced, IVec2(10, 10))), BytesOf(whole));
}

TEST(Png, AFileThatDoesNotReadOrADecodingNobodyWaitsForStops) {
  const std::string file = PngFile(5, 6, 8, Straight());
  const std::pair<std::string, const char*> damaged[]{
      {file.substr(0, file.size() - 30), "ends early"},
      {file.substr(0, 33) + Chunk("IDAT", "no deflate stream") + Chunk("IEND", ""), "cannot be read"},
      {file.substr(0, 29) + "\x00\x00\x00\x00" + file.substr(33), "CRC"},
  };
  for (const auto& [bytes, message] : damaged) {
    SCOPED_TRACE(message);
    EXPECT_THAT([&] { Png::Decode(bytes); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
  }

  std::atomic<bool> abandoned = false;
  const Detail::AbandonedWith work(abandoned);
  EXPECT_EQ(Png::Decode(file, IVec2(2)).Size(), IVec2(2, 1));
  abandoned = true;
  EXPECT_THAT([&] { Png::Decode(file, IVec2(2)); }, testing::ThrowsMessage<Error>(HasSubstr("abandoned")));
}

}  // namespace
}  // namespace Kelvane
