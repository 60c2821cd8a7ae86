/*
 * Builds home page widgets from JSON node trees in a simulated interface and checks what they show
 * as time passes. A test registers the game's components through the fixture, calls Show, lets
 * frames run, calls the component and then moves the clock with RunFrames or RunSeconds. Tasks are
 * let go with Forget, so the outcome is read back from the nodes: label texts, sizes, active flags
 * and positions. Nodes are looked up by the names given in the JSON, so a renamed node breaks the
 * lookups below.
 */
#include "engine/render/particle_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/home/buttons/button_glow_animation.hpp"
#include "game/meta/home/buttons/home_page_buttons.hpp"
#include "game/meta/home/buttons/ui_home_page_animator.hpp"
#include "game/starter/components.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

// This text goes into the area button's tree as a format argument, so its braces stay single while
// those of the surrounding template are doubled. PlayOnEnable is false, so sparks seen playing
// were started by something other than their node being enabled.
constexpr std::string_view Glow = R"({"name": "Glow", "size": 100, "image": "sprites/ui/glow",
    "components": {"ButtonGlowAnimation": {"_image": "#", "_particles": ["#Sparks"], "_bounceDuration": 0.5,
                                           "_appearCurve": [[0, 0], [1, 1]], "_bounceCurve": [[0, 1], [1, 0.4]]}},
    "children": [{"name": "Sparks", "components": {"ParticleSystem": {"Rate": 20, "PlayOnEnable": false}}}]})";

class HomeButtons : public InterfaceTest {
 protected:
  HomeButtons() { RegisterGameComponents(_world.Registry()); }

  // The Glow text fills the single open {} at the end of the children. The New group starts
  // inactive, and _minProgress of 0.2 sets the least share of the bar that the progress test
  // expects.
  HomePageAreaButton& ShowAreaButton() {
    Node& node =
        Show(fmt::format(R"({{"name": "AreaButton", "size": [300, 120], "components": {{"Button": {{}}, "HitArea": {{}},
        "HomePageAreaButton": {{"_areaNumberText": "#Area", "_newAreaText": "#NewText", "_counterTasksText": "#Count",
          "_button": "#", "_tasksCounter": "#Counter", "_progressAreaGroup": "#Progress", "_newAreaGroup": "#New",
          "_glowAnimation": "#Glow", "_newAreaNotification": "#Badge", "_progressBar": "#Bar",
          "_progressCurve": [[0, 0], [1, 1]], "_progressDuration": 1, "_flyingElementsRoot": "#Glow",
          "_minProgress": 0.2}}}},
      "children": [
        {{"name": "Progress", "components": {{"CanvasGroup": {{}}}}, "children": [
          {{"name": "Area", "text": ""}},
          {{"name": "Bar", "size": [200, 20], "components": {{"UIProgressBar": {{"_fill": "#Fill",
              "_fillContainer": "#", "_label": "#Label"}}}},
            "children": [{{"name": "Fill", "anchor": "left", "pivot": [0, 0.5], "size": [200, 20], "box": "plain"}},
                         {{"name": "Label", "anchor": "fill", "text": ""}}]}}]}},
        {{"name": "New", "active": false, "components": {{"CanvasGroup": {{}}}}, "children": [
          {{"name": "NewText", "text": ""}}, {{"name": "Badge", "size": 20, "box": "plain"}}]}},
        {{"name": "Counter", "size": 30, "box": "plain", "children": [{{"name": "Count", "text": ""}}]}},
        {}]}})",
                         Glow));
    RunFrames();
    return node.RequireComponent<HomePageAreaButton>();
  }

  std::string Label(Node& button) { return button.Find("Label")->RequireComponent<Text>().GetText(); }
  // Divides by the 200 that the JSON gives as the full width of the fill, so a width of 40 reads
  // as 0.2. The two numbers have to change together.
  float Fill(Node& button) { return button.Find("Fill")->RequireComponent<RectTransform>().Size().x / 200; }
};

TEST_F(HomeButtons, TheAreaProgressCountsWholeTasksToTheExactEndWhileTheBarKeepsItsLeastFill) {
  auto& button = ShowAreaButton();
  Node& node = button.GetNode();
  button.SetProgress(6, 7, 23, /*instantly=*/false).Forget();
  RunFrames();
  EXPECT_EQ(Label(node), "6/23");
  // The count lasts one second by _progressDuration, so 1.1 s is enough to reach the end.
  RunSeconds(1.1f);
  EXPECT_EQ(Label(node), "7/23");
  // 7 of 23 is about 0.30, above the least fill of 0.2, so the bar shows the true share.
  EXPECT_NEAR(Fill(node), 7.f / 23, 0.01);

  button.SetProgress(0, 1, 10, /*instantly=*/false).Forget();
  // About half way from 0 to 1 the label must still say 0: a task in part is not shown as done.
  RunSeconds(0.5f);
  EXPECT_EQ(Label(node), "0/10");
  RunSeconds(0.6f);
  EXPECT_EQ(Label(node), "1/10");
  // 1 of 10 is 0.1, below _minProgress, so the bar stays at 0.2 although the label tells the real
  // count.
  EXPECT_NEAR(Fill(node), 0.2, 0.01);

  // No frame runs between this call and the checks, so the label and the bar must both be set
  // within the call.
  button.SetProgress(3, 3, 10, /*instantly=*/true).Forget();
  EXPECT_EQ(Label(node), "3/10");
  EXPECT_NEAR(Fill(node), 0.3, 0.01);
}

TEST_F(HomeButtons, TheNewAreaLookGlowsUntilTheButtonTurnsBackAndTheBadgeFollowsTheCount) {
  auto& button = ShowAreaButton();
  Node& node = button.GetNode();
  auto& glow = node.Find("Glow")->RequireComponent<ButtonGlowAnimation>();
  std::vector<HomePageAreaButtonType> clicks;
  const Disposable watch = button.Clicked().Subscribe([&](HomePageAreaButtonType type) { clicks.push_back(type); });

  button.SetType(HomePageAreaButtonType::New, /*instantly=*/false).Forget();
  // The same look is asked for again while the first change is still under way. The second request
  // must not upset it: half a second later the group is fully opaque and the glow runs.
  button.SetType(HomePageAreaButtonType::New, /*instantly=*/false).Forget();
  RunSeconds(0.5f);
  EXPECT_TRUE(glow.IsAnimating());
  EXPECT_TRUE(node.Find("Sparks")->RequireComponent<ParticleSystem>().IsPlaying());
  EXPECT_FALSE(node.Find("Progress")->IsActiveSelf());
  EXPECT_EQ(node.Find("New")->RequireComponent<CanvasGroup>().Alpha, 1);
  Tap("AreaButton");

  // The glow gets a whole second after the instant change, so one that was still running in the
  // background would be caught by the checks.
  button.SetType(HomePageAreaButtonType::Current, /*instantly=*/true).Forget();
  RunSeconds(1);
  EXPECT_FALSE(glow.IsAnimating());
  EXPECT_EQ(node.Find("Glow")->RequireComponent<Image>().Tint.A, 0);
  EXPECT_TRUE(node.Find("Progress")->IsActiveSelf());
  EXPECT_FALSE(node.Find("New")->IsActiveSelf());
  // The one tap came while the button had its New look, and the click carries the type of that
  // moment, not the Current set later.
  EXPECT_THAT(clicks, testing::ElementsAre(HomePageAreaButtonType::New));

  button.SetAvailableTasksCount(0);
  EXPECT_FALSE(node.Find("Counter")->IsActiveSelf());
  button.SetAvailableTasksCount(2);
  EXPECT_TRUE(node.Find("Counter")->IsActiveSelf());
  EXPECT_EQ(node.Find("Count")->RequireComponent<Text>().GetText(), "2");
}

TEST_F(HomeButtons, ALevelButtonDropsClicksUntilSomebodyListens) {
  // The tree names a main text but has no node for a description, so the two description calls
  // further down must cope with having nothing to write to.
  Node& node = Show(R"({"name": "Level", "size": [300, 100], "components": {"Button": {}, "HitArea": {},
      "ButtonShakeAnimation": {}, "HomePageLevelButton": {"_type": "Fun", "_mainText": "#Main", "_button": "#",
                                                          "_shakeAnimation": "#"}},
      "children": [{"name": "Main", "text": ""}]})");
  RunFrames();
  auto& button = node.RequireComponent<HomePageLevelButton>();
  EXPECT_EQ(button.GetType(), HomePageLevelButtonType::Fun);
  Tap("Level");
  int clicks = 0;
  const Disposable watch = button.Clicked().Subscribe([&] { ++clicks; });
  Tap("Level");
  // The first tap came before the subscription. It is dropped and not kept for the subscriber, so
  // the count is 1 and not 2.
  EXPECT_EQ(clicks, 1);
  button.SetDescriptionText("ignored");
  button.SetDescriptionTextVisible(false);
  button.Shake();
  RunSeconds(0.3f);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(HomeButtons, ThePageAnimatorHidesTheButtonsDeeperThanItLeavesThem) {
  Node& page = Show(R"({"size": [540, 1170], "components": {"UIHomePageAnimator": {"_buttonsContainer": "#Buttons",
        "_ltoLeftContainer": "#Left", "_ltoRightContainer": "#Right", "_additionalStartButtonsShift": 50}},
      "children": [{"name": "Buttons", "anchor": "bottom", "pivot": [0.5, 0], "size": [540, 200]},
                   {"name": "Left", "anchor": "left", "pivot": [0, 0.5], "size": [100, 400]},
                   {"name": "Right", "anchor": "right", "pivot": [1, 0.5], "size": [100, 400]}]})");
  auto& animator = page.RequireComponent<UIHomePageAnimator>();
  // Buttons is anchored and pivoted at the bottom edge, so y is 0 at rest and minus its height of
  // 200 just below the page.
  const auto y = [&] { return page.Find("Buttons")->RequireComponent<RectTransform>().AnchoredPosition().y; };
  const auto x = [&](std::string_view name) {
    return page.Find(name)->RequireComponent<RectTransform>().AnchoredPosition().x;
  };
  animator.Setup(0);
  EXPECT_FALSE(page.Find("Buttons")->IsActiveSelf());
  animator.PlayShowAnimation(/*immediately=*/false).Forget();
  RunFrames();
  // The show starts from the height plus _additionalStartButtonsShift: -(200 + 50) = -250. The
  // side containers start one width of 100 outside their edges.
  EXPECT_EQ(y(), -250);
  EXPECT_EQ(x("Left"), -100);
  RunSeconds(0.5f);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(x("Left"), 0);
  EXPECT_EQ(x("Right"), 0);
  animator.PlayHideAnimation().Forget();
  RunSeconds(0.5f);
  // Hiding moves the buttons by their height alone, to -200, without the extra 50 that the show
  // starts from.
  EXPECT_EQ(y(), -200);
  EXPECT_EQ(x("Right"), 100);
  EXPECT_FALSE(page.Find("Left")->IsActiveSelf());
}

}  // namespace
}  // namespace Kelvane::Zovavod
