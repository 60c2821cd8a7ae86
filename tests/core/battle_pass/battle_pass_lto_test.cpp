/*
 * Runs the pass widget inside the running game, driven by script commands, and compares what it
 * shows with the balance, the stored view levels and the offer behind its spot. Each test places
 * one widget, changes the horseshoes or the clock, and waits before it reads the nodes. The widget
 * and the tests reach the same service through the game's container, so a level written to the
 * pass's user info shows up in the widget's children.
 */
#include "core/battle_pass/battle_pass_lto.hpp"

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// The framework's pass widget at an offer's spot, with a look of each kind and a badge of waiting rewards.
constexpr std::string_view Widget = R"({
  "name": "PassWidget", "active": false, "size": [190, 262],
  "components": {
    "Button": {},
    "BattlePassLto": {
      "_content": "#Content", "_ltoContainer": "#Content/Creative", "_title": "#Content/Label", "_button": "#",
      "_progressSlider": "#Content/Progress", "_claimCounterHolder": "#Content/Counter",
      "_claimCounterLabel": "#Content/Counter/Count", "_notActivatedStateObjects": ["#Content/Plain"],
      "_activatedStateObjects": ["#Content/Lit"]
    }
  },
  "children": [{"name": "Content", "anchor": "fill", "children": [
    {"name": "Plain", "size": 10}, {"name": "Lit", "size": 10}, {"name": "Creative", "active": false},
    {"name": "Progress", "size": [176, 30], "components": {"Slider": {"Value": 0, "Interactable": false}}},
    {"name": "Label", "size": [180, 56], "components": {"Text": {}}},
    {"name": "Counter", "size": 60, "children": [{"name": "Count", "anchor": "fill", "components": {"Text": {}}}]}
  ]}]
})";

constexpr std::string_view Winter = "zovavod_pass_winter";

/// The farm in the shipped winter season, whose stages take 0, 2, 2, 3, 3, 4 and on horseshoes.
class BattlePassLtoTest : public GameTest {
 protected:
  BattlePassLtoTest() {
    Provide("test/pass_widget.json", std::string(Widget));
    // The clock moves before the restart, so the game already starts up at the time the winter
    // season runs.
    Drive("clock 70502400\nrestart --level 24\nuntil-farm 60\nwait 2");
  }

  /// The widget at that spot, once its offer has come.
  BattlePassLto& Place(std::string spot) {
    // The template is inactive, so the node comes up asleep and the widget gets its spot before it
    // first becomes active. Needs the farm on screen, since the canvas is looked up among the
    // visible nodes.
    Node& node =
        Instantiate("test/pass_widget", *Inspection::FindVisible("Meta/Canvas"), {.InjectFrom = &Resolve<Container>()});
    auto& widget = node.RequireComponent<BattlePassLto>();
    widget.SetOfferSpot(std::move(spot));
    node.SetActive(true);
    Drive("wait 0.5");
    return widget;
  }
  // Needs the winter pass to exist, because the lookup gives null for an unknown id. The reference
  // leads to the service's own record, so what a test sets there is what the widget reads.
  BattlePassInfo& Pass() { return *Resolve<BattlePassService>().GetBattlePassInfo(std::string(Winter)); }
  // Sets the total instead of adding to it, then waits so that the widget has followed by the time
  // the caller looks.
  void SetHorseshoes(int count) {
    Resolve<Wallet>().Set("horseShoe", count, "test");
    Drive("wait 0.1");
  }
  // A path that finds no node counts as hidden, so where a test expects false the path has to be
  // spelled right.
  static bool Shows(const BattlePassLto& widget, std::string_view path) {
    const Node* node = widget.GetNode().Find(path);
    return node && node->IsActive();
  }
  // Gives a word of its own for a hidden badge, so that a number left in the label can't pass for
  // one on show.
  static std::string Counter(const BattlePassLto& widget) {
    if (!Shows(widget, "Content/Counter")) return "hidden";
    return widget.GetNode().Find("Content/Counter/Count")->RequireComponent<Text>().GetText();
  }
};

TEST_F(BattlePassLtoTest, ItBindsToThePassOfItsCampaignAndFollowsTheBalanceAndThePanel) {
  BattlePassLto& widget = Place("battle_pass_winter");
  ASSERT_EQ(widget.BattlePassId(), Winter);
  BattlePassUserInfo& info = Pass().UserInfo;

  struct Step {
    const char* What;
    // PanelStage is the level the pass panel showed last; the widget compares it with the stages
    // reached.
    int Horseshoes, PanelStage;
    bool Lit;
    float Slider;
    std::string Counter;
    int Shown;
  };
  // Three horseshoes pay the stages of 0 and 2 and leave 1 of the next 2, hence 0.5. Every reached
  // stage has a free and a paid reward waiting, so the badge shows twice the stage number.
  const Step steps[] = {
      // The first stage takes nothing, so it is reached at once; the panel has shown none.
      {"never seen", 0, 0, true, 1, "2", 1},
      {"the panel shows two stages, the third is half way", 3, 2, false, 0.5f, "4", 2},
      {"a third stage comes while the farm shows", 4, 2, true, 1, "6", 3},
      {"the panel shows it", 4, 3, false, 0, "6", 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    // The panel's level goes in first, as setting the balance is what waits. In the last row the
    // balance stays at 4, so the new level alone has to turn the look back to plain.
    info.LastViewedInternalPassLevel.Set(step.PanelStage);
    SetHorseshoes(step.Horseshoes);
    EXPECT_EQ(widget.IsActivated(), step.Lit);
    EXPECT_EQ(Shows(widget, "Content/Lit"), step.Lit);
    EXPECT_EQ(Shows(widget, "Content/Plain"), !step.Lit);
    // While the widget is lit the slider stands full, whatever is left over towards the next
    // stage.
    EXPECT_FLOAT_EQ(widget.SliderValue(), step.Slider);
    EXPECT_EQ(Counter(widget), step.Counter);
    EXPECT_EQ(info.LastViewedExternalPassLevel.Value(), step.Shown) << "it keeps what it shows";
  }

  Pass().MarkOpenedItemsAsCollected();
  SetHorseshoes(5);
  EXPECT_EQ(Counter(widget), "hidden") << "nothing waits";
  // Of 5 horseshoes the first three stages take 4, which leaves 1 of the 3 for the fourth.
  EXPECT_FLOAT_EQ(widget.SliderValue(), 1.f / 3);

  widget.OnButtonClick();
  Drive("until ZovavodPass 10");
}

TEST_F(BattlePassLtoTest, ItsCountdownIsTheLocalizersDurationInTheClockFormUnderADay) {
  BattlePassLto& widget = Place("battle_pass_winter");
  const auto label = [&] { return widget.GetNode().Find("Content/Label")->RequireComponent<Text>().GetText(); };
  // The long form: days and hours, from a day on.
  EXPECT_EQ(label(), "61d 23h ");
  // Under a day, the clock form: a little over four hours left.
  Drive("clock 5338800\nwait 1.5");
  // 5338800 seconds are 61 days and 19 hours, so of the 61 days and 23 hours shown before, four
  // hours and some minutes remain.
  EXPECT_THAT(label(), testing::MatchesRegex("04:[0-5][0-9]:[0-5][0-9]"));
}

TEST_F(BattlePassLtoTest, AnOfferOfAnotherScreenLeavesItAPlainIcon) {
  BattlePassLto& widget = Place("mainLto5");
  // With an offer surely in place, the empty pass id below can only come from the kind of offer
  // and not from an empty spot.
  ASSERT_TRUE(widget.Offer()) << "the lucky wheel runs";
  EXPECT_TRUE(widget.BattlePassId().empty());
  const int shown = Pass().UserInfo.LastViewedExternalPassLevel.Value();
  // Twenty horseshoes cover the first six stages, which take 14 together, so a widget that
  // followed the pass would have raised the shown level.
  SetHorseshoes(20);
  EXPECT_EQ(Pass().UserInfo.LastViewedExternalPassLevel.Value(), shown) << "it follows no pass";
  EXPECT_FALSE(widget.IsActivated());
}

}  // namespace
}  // namespace Kelvane::Core
