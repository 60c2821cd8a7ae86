#include "core/profile/bundle_data_model.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The winter trail's bar: a plain stage shows its reward with its amount, its chest stage the chest alone, whose info
/// button opens what is inside.
class EndlessChainStageTest : public GameTest {
 protected:
  void OpenChain() { Drive("link zovavod://open_spot_mainLto4\nuntil EndlessChain/Place1/Items/Buy\nwait 1"); }
  bool Visible(std::string_view name) { return Drive("visible " + std::string(name))["visible"].get<bool>(); }
  bool Tappable(std::string_view name) { return Drive("visible " + std::string(name))["tappable"].get<bool>(); }
};

TEST_F(EndlessChainStageTest, APlainStageShowsItsRewardAndAChestStageItsChestWithTheContentsButton) {
  Drive("clock 71971200\nrestart --level 24\nuntil-farm\nwait 2");
  const struct {
    int Progress, Step;
    std::string Sprite, Amount;
    bool Info;
  } stages[] = {{0, 0, "icons/booster_hint", "x2", false}, {30, 2, "sprites/chests/icon#4", "", true}};
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.Progress);
    OpenChain();
    Node* reward = Inspection::FindVisible("EndlessChain/Bar/Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Find("Icon")->RequireComponent<Image>().SpriteAddress(), stage.Sprite);
    EXPECT_EQ(reward->Find("Amount")->RequireComponent<Text>().GetText(), stage.Amount);
    EXPECT_EQ(Visible("EndlessChain/Info"), stage.Info);
    if (&stage == &stages[1]) break;
    Drive("tap EndlessChain/Close\nwait 1");
    // The next opening stands where this saved progress does.
    Core::BundleDataModel& record = Resolve<Core::CommonProfile>().BundleInfo->at("winter_trail_2026");
    record.Progress.Set(stages[1].Progress);
    record.CurrentStep = stages[1].Step;
  }

  // The button is inert while the tooltip is open, and a tap anywhere closes it.
  Drive("tap EndlessChain/Info\nuntil ChestRewardsTooltip\nwait 0.5");
  const Json shown = Drive("ui");
  EXPECT_THAT(shown["nodes"].dump(), testing::HasSubstr(R"("text":"x3")"));
  EXPECT_THAT(shown["nodes"].dump(), testing::HasSubstr(R"("text":"x2")"));
  // It hangs below the bar, over the places, not over the title nor the chest.
  const Node* body = Inspection::FindVisible("ChestRewardsTooltip/Body");
  ASSERT_NE(body, nullptr);
  EXPECT_LT(Inspection::BoundsOf(*body).Max.y, Inspection::BoundsOf(*Inspection::FindVisible("Bar/Reward")).Min.y);
  EXPECT_FALSE(Tappable("EndlessChain/Info"));
  Drive("tap EndlessChain/Subtitle\nwait 1");
  EXPECT_FALSE(Visible("ChestRewardsTooltip"));
  EXPECT_TRUE(Tappable("EndlessChain/Info"));
}

TEST_F(EndlessChainStageTest, ABoughtPlacesRewardsFlyOutWithTheRewardSoundAsTheStagesDo) {
  Drive("clock 71971200\nrestart --level 24\nuntil-farm\nwait 2");
  OpenChain();
  const auto rewardSounds = [this] {
    int played = 0;
    const Json journal = Drive("journal sounds");
    for (const Json& line : journal["lines"]) played += line["event"] == "play" && line["clip"] == "sounds/ui/reward";
    return played;
  };
  const int before = rewardSounds();
  // The gift's hint flies out of its place, and the stage that it fills pays its own reward.
  Drive("tap EndlessChain/Place1/Items/Buy\nwait 3");
  EXPECT_EQ(rewardSounds() - before, 2);
}

TEST_F(EndlessChainStageTest, APressOnALockedPlaceSaysSoOverItsFirstReward) {
  // The hint as a creative may have it, where it was pressed across as well.
  Json frame = Drive("asset templates/creatives/endless_chain.json")["document"];
  for (Json& child : frame["children"])
    if (child["name"] == "Hint")
      child["components"]["EndlessPromoTextAnimation"]["_alwaysCenteredHorizontally"] = false;
  Provide("templates/creatives/endless_chain.json", frame.dump());
  Drive("clock 71971200\nrestart --level 24\nuntil-farm\nwait 2");
  OpenChain();
  Drive("tap EndlessChain/Place2/Items/Buy\nwait 0.2");
  const Node* hint = Inspection::FindVisible("EndlessChain/Hint");
  const Node* reward = Inspection::FindVisible("EndlessChain/Place2/Items/ShuffleItem");
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(reward, nullptr);
  EXPECT_NEAR(hint->Position().x, reward->Position().x, 1e-3f);
  EXPECT_NEAR(hint->Position().y, reward->Position().y, 1e-3f);
}

TEST_F(EndlessChainStageTest, ATapBesideTheHintOfALockedPlaceHidesIt) {
  Drive("clock 71971200\nrestart --level 24\nuntil-farm\nwait 2");
  OpenChain();
  Drive("tap EndlessChain/Place2/Items/Buy\nwait 0.2");
  ASSERT_TRUE(Visible("EndlessChain/Hint"));
  // The screen's top corner, where the bundle has no control.
  Drive("tap 10 10\nwait 0.2");
  EXPECT_FALSE(Visible("EndlessChain/Hint"));
  EXPECT_TRUE(Visible("EndlessChain/Place1/Items/Buy")) << "the bundle stays";
}

}  // namespace
}  // namespace Kelvane::Zovavod
