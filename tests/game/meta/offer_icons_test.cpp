#include <cmath>

#include "engine/assets/assets.hpp"
#include "engine/base/date_time.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/meta/offers/meta_limited_time_offer.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::SizeIs;
using namespace std::chrono_literals;

/// The farm with offers whose ends the test sets from the game's clock, at the icons' spots of the home page.
class OfferIconsTest : public GameTest {
 protected:
  void OpenFarm() { Drive("restart --level 20\nuntil-farm 60"); }

  double Now() { return TotalSeconds(_session.Clock().SinceUnixEpoch()); }

  /// Hands the plugin offers at the left and the right spots that end so many seconds from now, in whole seconds,
  /// and a campaign at the left spot that has no panel to show. Gives the ends.
  std::pair<double, double> Offers(double leftSeconds, double rightSeconds) {
    const double now = std::floor(Now());
    const auto at = [](double seconds) { return DateTime::FromUnix(FromSeconds(seconds)).ToIso8601(); };
    const Json offer = {{"hasTimer", true}, {"labelText", "Offer"}};
    const Json document = {
        {"featuresDelay", 0.1},
        {"features", {{"current", {{"lto_positions", R"({"left": ["mainLto1"], "right": ["mainLto3"]})"}}}}},
        {"campaigns",
         {{{"name", "left_offer"},
           {"type", "Mixed"},
           {"spots", {"mainLto1"}},
           {"screen", {{"type", "Custom"}, {"id", "double_bonus"}}},
           {"products",
            {{{"id", "left_gift"}, {"type", "Bonus"}, {"payout", {{"items", {{{"bonus", "hint"}, {"count", 1}}}}}}},
             {{"id", "left_video"},
              {"type", "Rewarded"},
              {"count", 1},
              {"payout", {{"items", {{{"bonus", "hint"}, {"count", 2}}}}}}}}}}}},
        {"offers",
         {{{"name", "left_offer"},
           {"spot", "mainLto1"},
           {"start", at(now - 3600)},
           {"end", at(now + leftSeconds)},
           {"badge", offer}},
          {{"name", "right_offer"},
           {"spot", "mainLto3"},
           {"start", at(now - 3600)},
           {"end", at(now + rightSeconds)},
           {"badge", offer}}}}};
    Drive("campaigns " + document.dump() + "\nwait 1.5");
    return {now + leftSeconds, now + rightSeconds};
  }

  /// The countdown of the icon in a group as the player reads it, or nothing when none shows there.
  std::optional<std::string> Countdown(std::string_view group) {
    const Json screen = Drive("ui");
    for (const Json& node : screen["nodes"]) {
      const std::string path = node["path"];
      if (path.find(fmt::format("/{}/", group)) != std::string::npos && path.ends_with("/Plate/Label"))
        return node["text"];
    }
    return std::nullopt;
  }
};

TEST_F(OfferIconsTest, TheCountdownReadsDaysFromTheRoundedUpHoursThenMinutesAndSecondsAndTheIconGoesAtItsEnd) {
  OpenFarm();
  const double wanted = (2 * 24 + 23) * 3600 + 10 * 60 + 20;
  const auto [leftEnd, rightEnd] = Offers(wanted + 2, 59 * 60 + 5 + 3);
  EXPECT_EQ(Countdown("LtoLeft"), "3d 0h");

  Drive(fmt::format("wait {}", rightEnd - (59 * 60 + 5.5) - Now()));
  EXPECT_EQ(Countdown("LtoRight"), "59:05");

  // The date moves on to a moment before the end.
  Drive(fmt::format("clock {}\nwait 0.02", rightEnd - 0.07 - Now()));
  EXPECT_TRUE(Countdown("LtoRight"));
  Drive("wait 0.07");
  EXPECT_FALSE(Countdown("LtoRight"));
  EXPECT_EQ(Countdown("LtoLeft"), "2d 23h");
  EXPECT_GT(leftEnd, Now());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(OfferIconsTest, OpeningAnOfferMarksItViewedOnceAndPutsItsDotOut) {
  OpenFarm();
  Offers(3 * 24 * 3600, 3 * 24 * 3600);
  EXPECT_TRUE(Drive("visible LtoLeft/Alert")["visible"]);
  EXPECT_THAT(Resolve<LtoProfile>().AlreadyViewedOffers, SizeIs(0));

  // The offer's gift opens; closed unclaimed, it leaves the offer opened once.
  Drive("tap LtoLeft/mainLto1\nuntil DoubleBonusPanel/Close 5\nwait 1\ntap DoubleBonusPanel/Close\nwait 1");
  EXPECT_THAT(Resolve<LtoProfile>().AlreadyViewedOffers, SizeIs(1));
  EXPECT_FALSE(Drive("visible LtoLeft/Alert")["visible"]);
  EXPECT_TRUE(Drive("visible LtoRight/Alert")["visible"]);
  EXPECT_THAT(Drive("journal tovrik-plugin")["lines"].dump(), testing::HasSubstr("campaign_closed"));
  // A new player's first offer opened is reported once, with its spot.
  EXPECT_THAT(Events("ftue_badge_tapped"), testing::ElementsAre(Json{{"type", "mainLto1"}}));

  Drive("tap LtoLeft/mainLto1\nuntil DoubleBonusPanel/Close 5\nwait 1\ntap DoubleBonusPanel/Close\nwait 1");
  EXPECT_THAT(Resolve<LtoProfile>().AlreadyViewedOffers, SizeIs(1));
  Drive("tap LtoRight/mainLto3\nwait 2");
  EXPECT_THAT(Events("ftue_badge_tapped"), SizeIs(1));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(OfferIconsTest, TheModesButtonTakesThePlaceOfTheOfferIconAtItsSpot) {
  Drive("restart --level 30\nuntil-farm 60");
  ProvideTheModesButtonAtTheOfferSpot("templates/meta/pages/regular_home.json", R"("_tleButton": "#Modes")");
  Drive("restart\nuntil-farm 60");
  ExpectTheModesButtonInPlaceOfTheOfferAtItsSpot("RegularHomePage/SafeArea/LtoLeft/Modes/Button");
}

}  // namespace
}  // namespace Kelvane::Zovavod
