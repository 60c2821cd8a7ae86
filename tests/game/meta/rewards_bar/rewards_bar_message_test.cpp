#include <fmt/format.h>

#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The farm of a player at level 30 while the weekly bar runs.
class RewardsBarMessage : public GameTest {};

// The message of what the bar counts opens under the bar, between the columns of buttons beside it.
TEST_F(RewardsBarMessage, TheTaskMessageLeavesTheButtonsBesideItUncovered) {
  for (const char* screen : {"540x1170 --language en", "768x1024 --language de"}) {
    SCOPED_TRACE(screen);
    Drive(
        fmt::format("restart --level 30 --size {}\nuntil-farm 60\nclock 43300\nwait 2\ntap RewardsBar/Content/Bar\n"
                    "wait 1",
                    screen));
    const Node* background = Inspection::FindVisible("RewardsBarMessage/Panel/Background");
    ASSERT_TRUE(background) << "the message is shown";
    const Rect message = Inspection::BoundsOf(*background);
    int buttons = 0;
    for (const Inspection::Widget& widget : Inspection::Widgets()) {
      if (widget.Path.find("/LtoLeft/") == std::string::npos && widget.Path.find("/LtoRight/") == std::string::npos)
        continue;
      ++buttons;
      const Rect& button = widget.Bounds;
      EXPECT_TRUE(button.Max.x <= message.Min.x || message.Max.x <= button.Min.x || button.Max.y <= message.Min.y ||
                  message.Max.y <= button.Min.y)
          << "the message covers " << widget.Path;
    }
    EXPECT_GT(buttons, 2);
    const Json ui = Drive("ui");
    for (const Json& node : ui["nodes"])
      if (node["path"].get<std::string>().find("RewardsBarMessage") != std::string::npos)
        EXPECT_FALSE(node["overflows"].get<bool>()) << node["path"];
    Drive("tap 270 700\nwait 1");
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
