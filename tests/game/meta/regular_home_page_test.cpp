#include "game/data/events/time_limited_events_config.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using RegularHomePage = GameTest;

TEST_F(RegularHomePage, AModeThatBecomesAvailableOnTheFarmShowsItsButtonWhenTheFarmTakesTapsAgain) {
  Drive("restart --level 20\nuntil-farm 60");
  ASSERT_EQ(Drive("visible RegularHomePage/SafeArea/LtoLeft/Modes")["visible"], false);
  // As a mode that the served configuration offers from an earlier level than the shipped one.
  for (EventConfigItemData& mode : Resolve<TimeLimitedEventsConfig>().Events.Items) mode.LevelAvailable = 1;
  Drive("tap AreasItem\nwait 1.5\ntap HomeItem\nwait 1.5\nuntil-farm 10");
  EXPECT_EQ(Drive("visible RegularHomePage/SafeArea/LtoLeft/Modes")["visible"], true);
}

}  // namespace
}  // namespace Kelvane::Zovavod
