#include "core/wallet/wallet.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/home/buttons/button_glow_animation.hpp"
#include "game/meta/home/buttons/tle_buttons.hpp"
#include "game/meta/home/parts/home_level_glow_part.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using RegularHomePage = GameTest;

/// A part of the page, as the level button's glow is one, that notes each time the page tells it that it takes taps
/// whether the modes button shows by then.
class ModesButtonWitness final : public HomePagePart {
 public:
  static void Describe(Type<ModesButtonWitness>& type) { type.Bases<HomePagePart>(); }
  void SetInteractable(bool isInteractable) override {
    if (!isInteractable) return;
    const std::vector<TleButton*> buttons = Page().GetNode().GetComponentsInChildren<TleButton>();
    Seen.push_back(!buttons.empty() && buttons.front()->GetNode().IsActiveSelf());
  }

  std::vector<bool> Seen;
};

TEST_F(RegularHomePage, AModeThatBecomesAvailableOnTheFarmShowsItsButtonWhenTheFarmTakesTapsAgain) {
  Drive("restart --level 20\nuntil-farm 60");
  ASSERT_EQ(Drive("visible RegularHomePage/SafeArea/LtoLeft/Modes")["visible"], false);
  // As a mode that the served configuration offers from an earlier level than the shipped one.
  for (EventConfigItemData& mode : Resolve<TimeLimitedEventsConfig>().Events.Items) mode.LevelAvailable = 1;
  Drive("tap AreasItem\nwait 1.5\ntap HomeItem\nwait 1.5\nuntil-farm 10");
  EXPECT_EQ(Drive("visible RegularHomePage/SafeArea/LtoLeft/Modes")["visible"], true);
}

TEST_F(RegularHomePage, AModeThatBecomesAvailableShowsItsButtonBeforeTheGlowIsToldThatThePageTakesTaps) {
  Drive("restart --level 20\nuntil-farm 60");
  const std::string name = "templates/meta/pages/regular_home.json";
  std::string document = Files::ReadText(Host::Current().AssetFolder() / name).value();
  const std::string_view after = R"("HomeCollectionsIntroPart": {},)";
  document.insert(document.find(after) + after.size(), R"( "ModesButtonWitness": {},)");
  Provide(name, document);
  _installers.push_back([](Container&) { World::Current().Registry().Add<ModesButtonWitness>(); });
  Drive("restart\nuntil-farm 60");
  UIMainScreenPage& page = *Resolve<IMainScreen>().CurrentPage();
  auto& witness = page.GetNode().RequireComponent<ModesButtonWitness>();
  ASSERT_THAT(witness.Seen, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(witness.Seen, testing::Each(false));

  // Offered while a popup holds the page, say.
  page.SetInteractable(false);
  for (EventConfigItemData& mode : Resolve<TimeLimitedEventsConfig>().Events.Items) mode.LevelAvailable = 1;
  witness.Seen.clear();
  page.SetInteractable(true);
  EXPECT_THAT(witness.Seen, testing::ElementsAre(true));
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

TEST_F(RegularHomePage, TheIdleGlowAskedForAgainWhileItWaitsStartsAtTheEndOfTheFirstWait) {
  Drive("restart --level 30\nuntil-farm 60");
  // No task is affordable, so the level button invites the player to play after a delay of 3 s.
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 0, "test");
  Node& page = Resolve<IMainScreen>().CurrentPage()->GetNode();
  auto& part = *page.GetComponentInChildren<HomeLevelGlowPart>();
  const auto& glow = part.GetNode().Find("Glow")->RequireComponent<ButtonGlowAnimation>();
  part.SetInteractable(false);
  part.SetInteractable(true);
  Drive("wait 2");
  part.SetInteractable(true);
  EXPECT_FALSE(glow.IsAnimating());
  Drive("wait 1.2");
  EXPECT_TRUE(glow.IsAnimating()) << "the second ask does not restart the first one's wait";
  part.SetInteractable(false);
  EXPECT_FALSE(glow.IsAnimating());
}

}  // namespace
}  // namespace Kelvane::Zovavod
