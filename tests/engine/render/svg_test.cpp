/*
 * Draws the same SVG documents whole and in bands of a few rows and compares the bitmaps, then
 * checks that a decode whose work is marked abandoned ends with an error. The documents are built
 * as text in memory, so a change to the shared drawing reaches each of the three placements it is
 * tried in.
 */
#include "engine/render/svg.hpp"

#include <atomic>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "tests/support/picture_bytes.hpp"

namespace Kelvane {
namespace {

using testing::HasSubstr;

/// Curves, strokes, a gradient and a shape that runs off the picture, in documents sized and placed in each way.
constexpr std::string_view Drawing =
    R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2060c0"/>)svg"
    R"svg(<stop offset="1" stop-color="#f0c040" stop-opacity="0.5"/></linearGradient></defs>)svg"
    R"svg(<rect x="3" y="2" width="50" height="31" rx="6" fill="url(#sky)" stroke="#102030" stroke-width="1.5"/>)svg"
    R"svg(<circle cx="30" cy="20" r="13.3" fill="#e04020" fill-opacity="0.7"/>)svg"
    R"svg(<path d="M-5 30 C 10 5, 40 45, 70 12 L 60 40 Z" fill="none" stroke="#40a040" stroke-width="3"/>)svg"
    R"svg(<ellipse cx="44" cy="9" rx="7" ry="3.5" fill="#ffffff"/></svg>)svg";

TEST(Svg, DrawsInBandsWhatItDrawsWhole) {
  const std::pair<const char*, std::string> documents[]{
      {"no view box", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="45">{})", Drawing)},
      {"an offset and scaled view box",
       fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="81" viewBox="-4 -6 60 54">{})",
                   Drawing)},
      {"a view box stretched, sized in points",
       fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="41pt" height="53pt" viewBox="2 1 56 40">{})",
                   Drawing)},
  };
  for (const auto& [kind, document] : documents) {
    SCOPED_TRACE(kind);
    // No picture is taller than INT_MAX rows, so this one is drawn in a single band and serves as
    // the reference.
    const Bitmap whole = Svg::Decode(document, INT_MAX);
    // Two blank pictures would also match, so the reference must first differ clearly from an
    // empty bitmap of its own size.
    ASSERT_GT(MostApart(whole, Bitmap(whole.Size())), 200);
    // At a height of 45, bands of 7 rows leave a last one of 3 and bands of 16 a last one of 13,
    // while 1 makes each row a band.
    for (const int rows : {1, 7, 16}) {
      const Bitmap banded = Svg::Decode(document, rows);
      ASSERT_EQ(banded.Size(), whole.Size()) << rows;
      EXPECT_LE(MostApart(banded, whole), 6) << rows;
    }
  }
}

TEST(Svg, ADrawingNobodyWaitsForStops) {
  std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="2048">)";
  // The radii fall from 1000 to 300, so each later circle leaves a ring of the one before it in
  // sight.
  for (int ring = 0; ring < 8; ++ring)
    document += fmt::format(R"(<circle cx="1024" cy="1024" r="{}" fill="#{:02x}8040"/>)", 1000 - ring * 100, ring * 30);
  document += "</svg>";
  // The picture has to take more than one band, or a stop between bands would not be covered.
  ASSERT_LT(Svg::BandRowsFor(document), 2048);

  std::atomic<bool> abandoned = false;
  const Detail::AbandonedWith work(abandoned);
  // The flag is raised after the guard was given it, so the guard has to follow the flag itself
  // and not its value at that moment.
  abandoned = true;
  EXPECT_THAT([&] { Bitmap::Decode(document); }, testing::ThrowsMessage<Error>(HasSubstr("abandoned")));
}

}  // namespace
}  // namespace Kelvane
