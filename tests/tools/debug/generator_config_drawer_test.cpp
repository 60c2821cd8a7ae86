/*
 * Tests the debug menu's config drawers by the controls they draw and the edits those controls
 * make. The fixture registers a drawing callback with the scene's ImmediateGui, runs frames, then
 * looks controls up by label in the last pass. Presses go through the real input queue, so a test
 * sees the same path as a tap in the menu. Each helper registers its callback only for its own
 * duration, so the edited config and prefs carry state from one step to the next.
 */
#include <algorithm>

#include <imgui.h>

#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/configs/balance_config_drawer.hpp"
#include "tools/debug/configs/meta_config_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;
using testing::Contains;
using Tier = GeneralCardGeneratorConfig::GenerateData;

TEST(GeneratorConfigDrawer, LabelsEachTierByTheOpenSetsItSpansUpToTheNext) {
  // A tier ends one below the next tier's requirement, so 0 followed by 3 reads "0 to 2". The last
  // tier has no next one and is open-ended.
  const std::vector<Tier> tiers{{.CollectionsRequired = 0}, {.CollectionsRequired = 3}, {.CollectionsRequired = 6}};
  EXPECT_EQ(MetaConfigDrawer::TierLabel(tiers, 0), "from 0 to 2 (inclusive):");
  EXPECT_EQ(MetaConfigDrawer::TierLabel(tiers, 1), "from 3 to 5 (inclusive):");
  EXPECT_EQ(MetaConfigDrawer::TierLabel(tiers, 2), "from 6 to ∞:");
}

/// Draws one generator's settings in the debug menu's window.
class GeneratorConfigDrawerTest : public SceneTest {
 protected:
  // ClickDrawn uses control areas as pointer positions without scaling, so the screen is made
  // exactly as wide as the GUI.
  GeneratorConfigDrawerTest() { Screen::Resize({int(ImmediateGui::Width), 1400}); }

  // Screen size and input are shared by the whole process and would otherwise leak into the next
  // test.
  ~GeneratorConfigDrawerTest() override {
    Screen::Resize(Screen::DefaultSize);
    Input::Reset();
  }

  /// Presses and lets go at a share of the width of the first control of that label, and gives whether that edited.
  template <class Config>
  bool Click(Config& config, std::string_view label, float share) {
    return ClickDrawn([&] { return MetaConfigDrawer::DrawConfig(config); }, label, share);
  }
  // The result covers every pass drawn during the call, including those before the press, not only
  // the pass that handled it.
  bool ClickDrawn(const std::function<bool()>& draw, std::string_view label, float share) {
    bool edited = false;
    // The callback captures locals by reference, so the Disposable must end its registration
    // before this method returns.
    const Disposable drawing = _scene.Root().GetOrAddComponent<ImmediateGui>().Add([&] {
      const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
      // Accumulated with |= because later passes report no edit and would overwrite the one that
      // did.
      edited |= draw();
    });
    RunFrames(3);
    const auto& controls = GUITools::LastPassControls();
    // Takes the first match in drawing order, so "-" means the topmost remove button.
    const auto found = std::ranges::find(controls, label, &GUITools::DrawnControl::Label);
    if (found == controls.end()) {
      ADD_FAILURE() << label << " is not drawn";
      return false;
    }
    // Copied, since the frames run below draw new passes and the control list may change under the
    // iterator.
    const Rect area = found->Area;
    // GUI y grows downwards and pointer y upwards, hence the flip: on a screen 1400 high, a
    // control from y 100 to 140 is pressed at 1280. A share of 0.9 on x from 200 to 400 gives 380.
    const Vec2 point{area.Min.x + (area.Max.x - area.Min.x) * share,
                     float(Screen::Size().y) - (area.Min.y + area.Max.y) / 2};
    // Every phase gets a frame of its own, so the GUI sees the move, the press and the release one
    // after another.
    for (const auto phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up}) {
      Input::Record(PointerEvent{phase, point});
      RunFrames();
      Input::BeginFrame();
    }
    return edited;
  }

  template <class Config>
  std::vector<std::string> Labels(Config& config) {
    const Disposable drawing = _scene.Root().GetOrAddComponent<ImmediateGui>().Add([&] {
      const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
      MetaConfigDrawer::DrawConfig(config);
    });
    RunFrames(3);
    std::vector<std::string> labels;
    for (const GUITools::DrawnControl& control : GUITools::LastPassControls()) labels.push_back(control.Label);
    return labels;
  }
};

TEST_F(GeneratorConfigDrawerTest, EachGeneratorShowsItsOwnFields) {
  GeneralCardGeneratorConfig general;
  general.NewPlayersData = {Tier{}};
  general.OldPlayersData = {Tier{}, Tier{}};
  const std::vector<std::string> tiers = Labels(general);
  // One tier for new players and two for old ones make three; "+" follows the two groups, not the
  // tiers.
  EXPECT_EQ(std::ranges::count(tiers, "-"), 3) << "one a tier";
  EXPECT_EQ(std::ranges::count(tiers, "+"), 2) << "one a group";
  EXPECT_EQ(std::ranges::count(tiers, "DuplicateLegendaryChance"), 3);
  // The last tier's "∞" is drawn, though the game's fonts have no such sign.
  EXPECT_NE(ImGui::GetIO().Fonts->Fonts[0]->FindGlyphNoFallback(0x221E), nullptr);

  IntroFlowNewCardGeneratorConfig intro;
  intro.Data.CustomCards.push_back({.CollectionId = "farmland", .GuaranteedIssueCards = {"card_2", "card_5"}});
  const std::vector<std::string> custom = Labels(intro);
  EXPECT_THAT(custom, Contains("CommonCardsPerLocation"));
  EXPECT_THAT(custom, Contains("Collection ID:"));
  EXPECT_EQ(std::ranges::count(custom, "-"), 3) << "the entry and its two cards";

  LocationCompleteCardGeneratorConfig location;
  EXPECT_EQ(std::ranges::count(Labels(location), "LegendaryCount"), 2) << "old players and new";
}

TEST_F(GeneratorConfigDrawerTest, WeightsAreEditedFromZeroToOne) {
  GeneralCardGeneratorConfig general;
  general.OldPlayersData = {Tier{.CommonChance = 0.5f}};
  EXPECT_TRUE(Click(general, "CommonChance", 0.9f));
  EXPECT_GT(general.OldPlayersData[0].CommonChance, 0.5f);
  EXPECT_LE(general.OldPlayersData[0].CommonChance, 1);
  // A value such as 0.87 gives 87 within the tolerance, which only absorbs float error; an
  // unrounded 0.873 would be 0.3 away.
  const float hundredths = general.OldPlayersData[0].CommonChance * 100;
  EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3) << "kept to the two decimals shown";
}

TEST_F(GeneratorConfigDrawerTest, AGeneratorIsRemovedOrGivenAFreeId) {
  MetaConfig config;
  config.GeneralGenerators = {{"a", {}}, {"b", {}}, {"bb", {}}};
  Utilities::Prefs prefs("GeneratorTest");
  // Opens "b" alone through its stored flag, so that the "ID:" field found below is the one of
  // "b".
  prefs.SetBool("GeneralGenerators.b.Visible", true);
  MetaConfigDrawer drawer;
  const auto draw = [&] { return static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };

  EXPECT_TRUE(ClickDrawn(draw, "-", 0.5f));
  EXPECT_THAT(config.GeneralGenerators, testing::SizeIs(2));
  EXPECT_FALSE(config.GeneralGenerators.contains("a"));

  // The open generator takes the id as it is typed, stays open and keeps its place in its group; an id in use
  // ("bb") is ignored. The second tap on the field selects its text, which the next key replaces.
  ClickDrawn(draw, "ID:", 0.9f);
  // Recorded before the next ClickDrawn, whose opening frames take the text before its own press.
  // The field held "b", so this makes "bb", which another generator already has.
  Input::Record(TextEvent{"b"});
  ClickDrawn(draw, "ID:", 0.9f);
  EXPECT_THAT(config.GeneralGenerators, testing::ElementsAre(testing::Key("b"), testing::Key("bb")));
  Input::Record(TextEvent{"c"});
  // The tap before this selected the text, so "c" replaces it instead of being appended, and the
  // rename goes through.
  ClickDrawn(draw, "ID:", 0.9f);
  EXPECT_THAT(config.GeneralGenerators, testing::ElementsAre(testing::Key("bb"), testing::Key("c")));
  // The open flag is stored under the id, so it has to follow the rename or the generator would
  // fold up while being typed in.
  EXPECT_TRUE(prefs.GetBool("GeneralGenerators.c.Visible"));
  ClickDrawn(draw, "ID:", 0.5f);
  std::vector<std::string> drawn;
  for (const GUITools::DrawnControl& control : GUITools::LastPassControls()) {
    if (control.Label.ends_with("CardGeneratorConfig)")) drawn.push_back(control.Label);
  }
  // By key "bb" comes before "c", yet "c" is drawn first: it keeps the place "b" had, so the
  // drawing order is not simply the key order.
  EXPECT_THAT(drawn, testing::ElementsAre("c (GeneralCardGeneratorConfig)", "bb (GeneralCardGeneratorConfig)"));
}

TEST_F(GeneratorConfigDrawerTest, TheLevelsOfALimitedReviveAreASliderUpToTwenty) {
  BalanceConfig config;
  Utilities::Prefs prefs("BalanceTest");
  BalanceConfigDrawer drawer;
  const auto draw = [&] { return static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };
  EXPECT_TRUE(ClickDrawn(draw, "LevelLimit", 0.9f));
  // A slider that ended at 10 could not pass this, however far right the press lands.
  EXPECT_GT(config.RevivesByRewardLimited.LevelLimit, 10);
  EXPECT_LE(config.RevivesByRewardLimited.LevelLimit, BalanceConfigDrawer::MostLimitedLevels);
}

}  // namespace
}  // namespace Kelvane::Tools
