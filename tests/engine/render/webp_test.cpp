#include "engine/render/webp.hpp"

#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "engine/render/row_shrinker.hpp"
#include "tests/support/picture_bytes.hpp"

namespace Kelvane {
namespace {

using testing::HasSubstr;

/// Lossless, 5 by 3: pixel (x, y) from the top is red 40x, green 100y, blue 10x + y and alpha 255 − 60x.
constexpr std::string_view Lossless =
    "5249464656000000574542505650384c490000002f0480001077201048f2671868448140324efe34e3186ddba61af4ffb7868e20dbe660c3"
    "afd7433b00c0dd5c2e97ab7e00003015c9c67b0fbf4616a564514916c122fa1fd57e9f3b0100";
/// Lossy and opaque, 40 by 24: red 6x, green 10y from the top, blue 128.
constexpr std::string_view Lossy =
    "52494646b80000005745425056503820ac0000001006009d012a280018003e2d128642a1a10d53000c01625a002c47bc6ebbe79f8c7f901c"
    "fd3adf268657f88386096d0a53404ccae9b797ff2800feff8be85166394365c1fbf55f07ff73d4cd0ec18db43f2c337ffbc37453ee989746"
    "6fc15bc9a4b79bd8f7555658e2fa988bceb8d9bfeb82e4d9d7d422aeb9a670f72ab6b801ca60f170233614f3874e50d988e20324537123e8"
    "029027954d8cda63f515f81d5cfc6f8822f2aa4312f08000";
/// Lossy with alpha, 16 by 8: red at an alpha of 128 over its top four rows, opaque blue below.
constexpr std::string_view LossyWithAlpha =
    "524946468c00000057454250565038580a000000100000000f0000070000414c504813000000010ff0c0ff888820164cf297ee9a4344ff73"
    "02005650382052000000b003009d012a1000080000c01225a80274ba01f8012c03f807e005dffdd807f000606b17a50000fefd9b1bf3f387"
    "73ffbb32b23174fdc71604347ff5a39ffad1cfff1988de84e7f20723a5478f7cdf000000";

std::string LittleEndian(std::uint32_t value, int bytes) {
  std::string text;
  for (int at = 0; at < bytes; ++at) text += static_cast<char>(value >> (8 * at));
  return text;
}

/// The lossy picture in an extended file, behind a chunk of its own that the decoder skips, so that it takes the
/// decoder several of its steps to reach the picture.
std::string Padded() {
  const std::string picture = FromHex(Lossy).substr(12);
  const std::string chunks = "VP8X" + LittleEndian(10, 4) + std::string(4, '\0') + LittleEndian(39, 3) +
                             LittleEndian(23, 3) + "ZZZZ" + LittleEndian(3 * Webp::ChunkBytes, 4) +
                             std::string(3 * Webp::ChunkBytes, 'z') + picture;
  return "RIFF" + LittleEndian(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WEBP" + chunks;
}

TEST(Webp, DecodesLosslessAndLossyFilesPremultipliedWithTheirTopRowLast) {
  const Bitmap lossless = Webp::Decode(FromHex(Lossless));
  ASSERT_EQ(lossless.Size(), IVec2(5, 3));
  Bitmap expected(IVec2(5, 3));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const int alpha = 255 - 60 * x, top = 2 - y;
      std::uint8_t* pixel = expected.Row(y).data() + x * 4;
      pixel[0] = 40 * x * alpha / 255, pixel[1] = 100 * top * alpha / 255, pixel[2] = (10 * x + top) * alpha / 255;
      pixel[3] = alpha;
    }
  }
  EXPECT_LE(MostApart(lossless, expected), 1);
  EXPECT_FALSE(Webp::ShrinksAsItReads(FromHex(Lossless)));

  const Bitmap lossy = Bitmap::Decode(FromHex(Lossy));
  ASSERT_EQ(lossy.Size(), IVec2(40, 24));
  EXPECT_NEAR(lossy.At({0, 0}).G, 230 / 255.f, 0.05f);
  EXPECT_NEAR(lossy.At({39, 23}).R, 234 / 255.f, 0.05f);
  EXPECT_NEAR(lossy.At({0, 23}).R + lossy.At({0, 23}).G, 0, 0.05f);
  EXPECT_EQ(lossy.At({20, 12}).A, 1);
  EXPECT_TRUE(Webp::ShrinksAsItReads(FromHex(Lossy)));
}

TEST(Webp, ShrinksToFitTheShownSizeWithItsAlphaPremultiplied) {
  const std::string lossy = FromHex(Lossy);
  const Bitmap whole = Webp::Decode(lossy);
  for (const IVec2 shownAt : {IVec2(10, 10), IVec2(20, 20), IVec2(7, 30), IVec2(1, 1)}) {
    SCOPED_TRACE(shownAt.x);
    const Bitmap shrunk = Bitmap::Decode(lossy, shownAt);
    ASSERT_EQ(shrunk.Size(), RowShrinker::Fitted(whole.Size(), shownAt));
    // The decoder's own shrinking weighs the pixels it covers in part, where the bitmap's takes them whole or not.
    EXPECT_LE(MostApart(shrunk, Bitmap::ShrunkToFit(whole, shownAt)), 6);
  }
  EXPECT_EQ(Webp::Decode(lossy, IVec2(100, 100)).Size(), IVec2(40, 24));

  // A picture with alpha is shrunk with its colours premultiplied, so that no colour of a clearer pixel shows more
  // than its alpha lets it.
  const std::string alpha = FromHex(LossyWithAlpha);
  EXPECT_FALSE(Webp::ShrinksAsItReads(alpha));
  for (const IVec2 shownAt : {IVec2(0), IVec2(8, 4)}) {
    const Bitmap picture = Webp::Decode(alpha, shownAt);
    const int width = picture.Size().x, height = picture.Size().y;
    ASSERT_EQ(picture.Size(), shownAt.x ? shownAt : IVec2(16, 8));
    for (const IVec2 pixel : {IVec2(0, height - 1), IVec2(width - 1, height - 1)}) {
      EXPECT_NEAR(picture.At(pixel).R, 0.5f, 0.03f) << pixel.y;
      EXPECT_NEAR(picture.At(pixel).B, 0, 0.03f) << pixel.y;
      EXPECT_NEAR(picture.At(pixel).A, 128 / 255.f, 1e-4f) << pixel.y;
    }
    EXPECT_NEAR(picture.At({width / 2, 0}).B, 1, 0.03f);
    EXPECT_EQ(picture.At({width / 2, 0}).A, 1);
  }
}

TEST(Webp, AFileThatDoesNotReadOrADecodingNobodyWaitsForStops) {
  const std::string lossy = FromHex(Lossy), lossless = FromHex(Lossless);
  const std::pair<std::string, const char*> damaged[]{
      {lossy.substr(0, lossy.size() - 40), "ends early"},
      {lossless.substr(0, 30) + std::string(lossless.size() - 30, '\xFF'), "damaged"},
      {lossy.substr(0, 12) + "VP8Q" + lossy.substr(16), "cannot be read"},
  };
  for (const auto& [bytes, message] : damaged) {
    SCOPED_TRACE(message);
    EXPECT_THAT([&] { Webp::Decode(bytes); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
  }

  std::atomic<bool> abandoned = false;
  const Detail::AbandonedWith work(abandoned);
  const std::string padded = Padded();
  EXPECT_EQ(Bitmap::Decode(padded, IVec2(20, 12)).Size(), IVec2(20, 12));
  abandoned = true;
  EXPECT_THAT([&] { Bitmap::Decode(padded, IVec2(20, 12)); }, testing::ThrowsMessage<Error>(HasSubstr("abandoned")));
}

}  // namespace
}  // namespace Kelvane
