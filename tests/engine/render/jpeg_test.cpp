/*
 * Decodes a small progressive JPEG held as hex and checks its orientation, the reduced sizes and
 * the two ways a decoding is stopped. WithScans makes longer variants of the same file by copying
 * one of its scans, so the limit can be met exactly and passed by one.
 */
#include "engine/render/jpeg.hpp"

#include <gmock/gmock.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "tests/support/picture_bytes.hpp"

namespace Kelvane {
namespace {

using testing::HasSubstr;

/// A progressive JPEG of 32 by 16, its green rising from the top row down and its red from left to right, in 10 scans.
constexpr std::string_view Progressive =
    "ffd8ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c3933383740485c4e404457453738506d5157"
    "5f626768673e4d71797064785c656763ffdb0043011112121815182f1a1a2f634238426363636363636363636363636363636363636363"
    "636363636363636363636363636363636363636363636363636363636363ffc20011080010002003012200021101031101ffc400160001"
    "010100000000000000000000000000030405ffc400160101010100000000000000000000000000030204ffda000c030100021003100000"
    "01cd4b96c215b94b7fffc400161000030000000000000000000000000000000102ffda00080101000105025028140a05028140a0ffc400"
    "1511010100000000000000000000000000000300ffda0008010301013f01378defffc40016110003000000000000000000000000000000"
    "0103ffda0008010201013f01751d4fffc40014100100000000000000000000000000000030ffda0008010100063f020fffc40014100100"
    "000000000000000000000000000030ffda0008010100013f2105555fffda000c030100020003000000107b8fffc4001511010100000000"
    "000000000000000000000061ffda0008010301013f10a28fffc40014110100000000000000000000000000000010ffda0008010201013f"
    "103fffc4001510010100000000000000000000000000000061ffda0008010100013f10820820820820ffd9";

/// The file with its first scan of AC coefficients repeated until it has `scans` scans; each repeat makes the
/// decoder pass over every block again.
std::string WithScans(int scans) {
  const std::string bytes = FromHex(Progressive);
  // A plain char may be signed, and 0xFF would then compare as -1.
  const auto byteAt = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
  int found = 0;
  size_t firstAc = 0, firstAcEnd = 0;
  // Starts behind the two bytes of the start marker and goes from segment to segment up to the end
  // marker D9.
  for (size_t at = 2; at + 4 <= bytes.size() && byteAt(at + 1) != 0xD9;) {
    // Big-endian and counting its own two bytes but not the marker, so the next segment is at `at
    // + 2 + length`.
    const size_t length = byteAt(at + 2) << 8 | byteAt(at + 3);
    if (byteAt(at + 1) != 0xDA) {
      at += 2 + length;
      continue;
    }
    ++found;
    // Scan data follows the header without a length, so its end is searched for: an FF that is
    // followed neither by 00, a stuffed data byte, nor by D0 to D7, the restart markers, which
    // belong to the scan.
    size_t end = at + 2 + length;
    while (!(byteAt(end) == 0xFF && byteAt(end + 1) != 0 && (byteAt(end + 1) < 0xD0 || byteAt(end + 1) > 0xD7))) ++end;
    // The spectral selection's start, after each component's two bytes.
    if (firstAcEnd == 0 && byteAt(at + 5 + 2 * byteAt(at + 4)) > 0) firstAc = at, firstAcEnd = end;
    at = end;
  }
  // The copies go right behind the original, before a later segment can redefine the tables they
  // are decoded with.
  std::string repeated = bytes.substr(0, firstAcEnd);
  // The file has 10 scans, so asking for 12 adds two copies; asking for 10 or fewer leaves it
  // unchanged.
  for (int scan = found; scan < scans; ++scan) repeated += bytes.substr(firstAc, firstAcEnd - firstAc);
  return repeated + bytes.substr(firstAcEnd);
}

TEST(Jpeg, DecodesAProgressiveFileWithItsTopRowLast) {
  const Bitmap picture = Jpeg::Decode(FromHex(Progressive));
  ASSERT_EQ(picture.Size(), IVec2(32, 16));
  // Green grows downwards in the picture, so the greener row 0 is its bottom one.
  EXPECT_GT(picture.At({0, 0}).G, picture.At({0, 15}).G + 0.5f);
  EXPECT_GT(picture.At({31, 8}).R, picture.At({0, 8}).R + 0.5f);
  EXPECT_EQ(picture.At({5, 5}).A, 1);
  // The first 100 bytes end inside the second quantization table, so the end marker follows with
  // no frame header or scan before it.
  EXPECT_THAT([] { Jpeg::Decode(FromHex(Progressive).substr(0, 100) + "\xFF\xD9"); },
              testing::ThrowsMessage<Error>(HasSubstr("cannot be read")));
}

TEST(Jpeg, ShrinksAsItDecodesNoSmallerThanWhatFitsTheShownSize) {
  const std::string bytes = FromHex(Progressive);
  // The size shown at and the size decoded to. Zero asks for the full size, and a larger one does
  // not enlarge. For 12 by 12 the picture would show at 12 by 6; a quarter, 8 by 4, is too small
  // for that, so half, 16 by 8, is used. For 1 by 1 it stops at an eighth, 4 by 2.
  const std::pair<IVec2, IVec2> cases[]{
      {IVec2(0), IVec2(32, 16)},     {IVec2(64, 64), IVec2(32, 16)}, {IVec2(16, 100), IVec2(16, 8)},
      {IVec2(12, 12), IVec2(16, 8)}, {IVec2(8, 8), IVec2(8, 4)},     {IVec2(1, 1), IVec2(4, 2)},
  };
  for (const auto& [shownAt, size] : cases) EXPECT_EQ(Jpeg::Decode(bytes, shownAt).Size(), size) << shownAt.x;
  // The general decoder passes the shown size on to the JPEG one.
  EXPECT_EQ(Bitmap::Decode(bytes, IVec2(8, 8)).Size(), IVec2(8, 4));
}

TEST(Jpeg, AFileWithTooManyScansOrADecodingNobodyWaitsForStops) {
  EXPECT_EQ(Jpeg::Decode(WithScans(Jpeg::MostScans)).Size(), IVec2(32, 16));
  EXPECT_THAT([] { Jpeg::Decode(WithScans(Jpeg::MostScans + 1)); },
              testing::ThrowsMessage<Error>(HasSubstr("too many scans")));

  std::atomic<bool> abandoned = false;
  // Ties decodings in this scope to the flag, which is declared first and so outlives it. While
  // the flag is false, decoding runs as usual.
  const Detail::AbandonedWith work(abandoned);
  EXPECT_EQ(Jpeg::Decode(FromHex(Progressive)).Size(), IVec2(32, 16));
  abandoned = true;
  EXPECT_THAT([] { Jpeg::Decode(FromHex(Progressive)); }, testing::ThrowsMessage<Error>(HasSubstr("abandoned")));
}

}  // namespace
}  // namespace Kelvane
