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

TEST_F(RegularHomePage, TheModeBubbleIsDrawnOverTheDailyChallengeButton) {
  Drive("restart --level 30\nuntil-farm 60\ntap LtoLeft/Modes/Info\nwait 1");
  // The interface lists its nodes in the order it draws them.
  const Json nodes = Drive("ui")["nodes"];
  const auto drawn = [&](std::string_view path) {
    for (size_t index = 0; index < nodes.size(); ++index)
      if (nodes[index]["path"].get<std::string>().ends_with(path)) return static_cast<int>(index);
    return -1;
  };
  ASSERT_NE(drawn("DailyChallenge/Tag/Label"), -1);
  ASSERT_NE(drawn("Bubble/Text"), -1) << "the bubble shows";
  EXPECT_GT(drawn("Bubble/Text"), drawn("DailyChallenge/Tag/Label"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
