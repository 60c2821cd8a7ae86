/*
 * Checks how StarPrice is read from JSON, written back as a bare number and compared with a
 * balance.
 */
#include "game/data/meta/star_price.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_locations_cache.hpp"

namespace Kelvane::Zovavod {
namespace {

// The task holds 9 before each read, so 9 afterwards means that the text was refused and reported
// as skipped. A negative number is not refused: "-3" reads as 0. The greatest number accepted is
// 1000000000; one more is refused, as are fractions and strings.
TEST(StarPrice, ReadsAWholeNumberOfStarsNeverBelowNothingAndKeepsWhatHeldOtherwise) {
  const struct {
    const char* Text;
    int Stars;
    bool Reads;
  } cases[] = {
      {"5", 5, true},           {"0", 0, true},    {"-3", 0, true},         {"1000000000", 1'000'000'000, true},
      {"1000000001", 9, false}, {"2.5", 9, false}, {R"("many")", 9, false}, {"99999999999999", 9, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Text);
    CachedTaskSetup task{.Id = "gate", .CostInStars = StarPrice(9)};
    const auto skipped =
        ReadJson(task, fmt::format(R"({{"Id": "gate", "CostInStars": {}}})", each.Text), JsonMode::SaveReading);
    EXPECT_EQ(task.CostInStars.Stars(), each.Stars);
    EXPECT_EQ(skipped.empty(), each.Reads);
  }
}

TEST(StarPrice, IsWrittenAsThePlainNumberThatSavesAndRemoteValuesHold) {
  const Json written = ParseJson(WriteJson(RemoteLocationTask{.Id = "gate", .Stars = StarPrice(7)}));
  EXPECT_EQ(written["stars"], 7);
  EXPECT_EQ(FromJson<RemoteLocationTask>(written.dump()).Stars, StarPrice(7));
}

TEST(StarPrice, IsCoveredByABalanceOfAtLeastItsStars) {
  EXPECT_TRUE(StarPrice(3).IsCoveredBy(3));
  EXPECT_FALSE(StarPrice(3).IsCoveredBy(2));
  // A price below zero counts as nothing, so even an empty balance covers it.
  EXPECT_TRUE(StarPrice(-4).IsCoveredBy(0));
}

}  // namespace
}  // namespace Kelvane::Zovavod
