/*
 * Covers paging between tab screens in three parts: the navigator that moves them, the token that
 * switches a control off, and the input that turns pointer events into drags, swipes and releases.
 * The navigator keeps a scroll position in screens, 0 for the first, and a drag lowers it by its
 * share of the width. A drag ends in a snap to a neighbouring or nearest screen, announced at once
 * and then tweened. Navigator and input are tested apart, so here the tests call Scroll
 * themselves.
 */
#include "core/app/components.hpp"
#include "core/panels/tab_bar/navigator_input.hpp"
#include "core/panels/tab_bar/tab_bar_interactable_element.hpp"
#include "core/panels/tab_bar/tab_bar_navigator.hpp"
#include "core/panels/tab_bar/tab_bar_screen.hpp"
#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Core {
namespace {

// One canvas width of drag is one whole step of the scroll position.
constexpr float Width = 1080;

class TabPagerTest : public InterfaceTest {
 protected:
  TabPagerTest() { RegisterCoreComponents(_world.Registry()); }

  /// Three screens, "a", "b" and "c", side by side over the whole canvas.
  void MakeScreens() {
    Node& holders = Show(R"({"name": "Holders", "anchor": "fill"})");
    for (const char* id : {"a", "b", "c"}) {
      Node& tab =
          Build(fmt::format(R"({{"name": "Tab_{0}", "components": {{"TabBarSelector": {{"ScreenId": "{0}"}}}}}})", id));
      Node& holder = Build(fmt::format(R"({{"name": "{0}_Holder", "anchor": "fill"}})", id));
      holder.SetParent(holders);
      auto& screen = holder.AddComponent<TabBarScreen>();
      screen.Initialize(tab.RequireComponent<TabBarSelector>());
      _screens.push_back(&screen);
    }
    // Subscribes again on every call, so a test that makes new screens must clear _watch first or
    // hear each announcement twice.
    _watch += _navigator.ScreenChanged().Subscribe([this](const std::string& id) { _announced.push_back(id); });
  }

  std::string Current() const { return _navigator.Current ? _navigator.Current->Selector->ScreenId : ""; }
  float X(int screen) const {
    return _screens[screen]->GetNode().RequireComponent<RectTransform>().AnchoredPosition().x;
  }
  // Long enough for a navigation's tween to finish; the tests look at the resting state after it.
  void Settle() { RunSeconds(0.5f); }

  std::vector<TabBarScreen*> _screens;
  TabBarNavigator _navigator;
  std::vector<std::string> _announced;
  DisposableSet _watch;
};

TEST_F(TabPagerTest, SetupShowsOnlyTheGivenScreenAndAnUnknownIdHidesThemAll) {
  MakeScreens();
  _navigator.Setup(_screens, "x", false);
  EXPECT_EQ(_navigator.Current, nullptr);
  // -1 stands for no screen, as 0 is already the first one.
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), -1);
  for (TabBarScreen* screen : _screens) EXPECT_EQ(screen->State(), TabBarScreenState::Hide);

  _navigator.Setup(_screens, "b", false);
  EXPECT_EQ(Current(), "b");
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 1);
  EXPECT_EQ(_screens[1]->State(), TabBarScreenState::Show);
  EXPECT_TRUE(_screens[1]->GraphicRaycaster().Interactable);
  EXPECT_FALSE(_screens[0]->GetNode().IsActiveSelf());

  _navigator.NavigateTo("b");
  Settle();
  EXPECT_TRUE(_announced.empty()) << "the current screen is not announced again";
}

TEST_F(TabPagerTest, AReleaseSnapsToTheNearestScreenWithHalvesToTheEvenOne) {
  struct Case {
    float Drag;
    std::string Target;
  };
  // The position starts at 1 and the drag is taken off: -0.5 gives 1.5 and goes to 2, 0.5 gives
  // 0.5 and goes to 0, -0.4 gives 1.4 and goes to 1, 0.7 gives 0.3 and goes to 0.
  for (const auto& [drag, target] : {Case{-0.5f, "c"}, Case{0.5f, "a"}, Case{-0.4f, "b"}, Case{0.7f, "a"}}) {
    SCOPED_TRACE(drag);
    // MakeScreens appends, so the last round's screens must go first, or Setup would get them as
    // well and the indices would be wrong.
    _screens.clear();
    _announced.clear();
    _watch.Clear();
    MakeScreens();
    _navigator.Setup(_screens, "b", false);
    _navigator.Scroll({drag * Width, 0});
    EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 1 - drag);
    // Both screens are in view and neither takes presses while they slide.
    EXPECT_EQ(_screens[1]->State(), TabBarScreenState::Moving);
    EXPECT_FALSE(_screens[1]->GraphicRaycaster().Interactable);
    _navigator.ScrollToNearestScreen();
    EXPECT_EQ(_announced, std::vector<std::string>{target}) << "announced at once, before the screens move";
    Settle();
    EXPECT_EQ(Current(), target);
    const int index = target[0] - 'a';
    EXPECT_EQ(_screens[index]->State(), TabBarScreenState::Show);
    EXPECT_TRUE(_screens[index]->GraphicRaycaster().Interactable);
    EXPECT_FLOAT_EQ(X(index), 0);
  }
}

TEST_F(TabPagerTest, PastTheEndsAStepIsDroppedWholeUnlessOvershootFollowsAThirdOfIt) {
  MakeScreens();
  _navigator.Setup(_screens, "a", false);
  _navigator.Scroll({-0.1f * Width, 0});
  // From 0.1 this step would lead to -0.1. It is dropped and not shortened to end at 0, so the
  // position stays at 0.1.
  _navigator.Scroll({0.2f * Width, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 0.1f);

  _navigator.Setup(_screens, "a", true);
  _navigator.Scroll({0.5f * Width, 0});
  // Past the end the drag counts by 0.33: 0.5 * 0.33 = 0.165 screens, which moves the first screen
  // 178.2 pixels to the right.
  EXPECT_NEAR(_navigator.ScrollPosition(), -0.165f, 1e-5f);
  EXPECT_NEAR(X(0), 0.165f * Width, 0.01f);
}

TEST_F(TabPagerTest, ASwipeMovesOneScreenFromTheCurrentOneAndOutwardsAtAnEndSnapsBack) {
  MakeScreens();
  _navigator.Setup(_screens, "a", false);
  // A swipe to the right asks for the screen before, which "a" does not have, so "a" is announced
  // again and slides home.
  _navigator.ScrollToScreenByDirection({40, 0});
  Settle();
  EXPECT_EQ(_announced, std::vector<std::string>{"a"});
  _navigator.Scroll({-0.9f * Width, 0});
  // The step counts from the current screen "a" and not from the position 0.9, so it ends at "b"
  // and not at "c".
  _navigator.ScrollToScreenByDirection({-40, 0});
  Settle();
  EXPECT_EQ(Current(), "b");
  EXPECT_EQ(_announced.back(), "b");
}

TEST_F(TabPagerTest, ANavigationThatReplacesAnotherStartsWhereItStoppedAndKeepsDragsOutUntilItEnds) {
  MakeScreens();
  _navigator.Setup(_screens, "a", false);
  int bShown = 0;
  _watch += _screens[1]->OnScreenStateChanged().Changes().Subscribe([&](const auto& info) {
    if (info->State == TabBarScreenState::Show) ++bShown;
  });
  _navigator.NavigateTo("b");
  // Stops partway through the first tween, so the second navigation has to start between screens.
  RunSeconds(0.1f);
  _navigator.NavigateTo("c");
  RunFrames(2);
  const float position = _navigator.ScrollPosition();
  EXPECT_GT(position, 0);
  EXPECT_LT(position, 2);
  // Ignored, because a navigation is running. The same kind of call after Settle works: 2 - 0.3 =
  // 1.7.
  _navigator.Scroll({-0.3f * Width, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), position);
  Settle();
  EXPECT_EQ(Current(), "c");
  EXPECT_EQ(bShown, 0) << "the first target is never shown by its own tween";
  EXPECT_EQ(_announced, (std::vector<std::string>{"b", "c"}));
  _navigator.Scroll({0.3f * Width, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 1.7f);
}

TEST_F(TabPagerTest, AnElementComesBackOnlyWhenItsLastPartyLetsGo) {
  Node& node = Show(R"({"name": "Tab", "size": [100, 100], "components": {"Button": {}}})");
  auto& button = node.RequireComponent<Button>();
  TabBarInteractableElementOf<Button> element(button);
  Disposable first = element.Disable();
  Disposable second = element.Disable();
  EXPECT_FALSE(button.Interactable);
  first.Dispose();
  EXPECT_FALSE(button.Interactable);
  EXPECT_FALSE(element.Interactable());
  second.Dispose();
  EXPECT_TRUE(button.Interactable);
  // A token released twice, or after the element is back on, changes nothing.
  Disposable third = element.Disable();
  Disposable fourth = element.Disable();
  third.Dispose();
  // The second release of the same token must not count for the fourth, which still holds the
  // button off.
  third.Dispose();
  EXPECT_FALSE(button.Interactable);
}

// Sends pointer events to a full-canvas input and records what it reports. The Slider child takes
// presses too, so a drag can begin on a node other than the input's own.
class TabInputTest : public InterfaceTest {
 protected:
  TabInputTest() {
    RegisterCoreComponents(_world.Registry());
    _screen = &Show(R"({"name": "Screen", "anchor": "fill", "components": {"HitArea": {}, "Core.NavigatorInput": {}},
                        "children": [{"name": "Slider", "at": [0, 600], "size": [1080, 400],
                                      "components": {"HitArea": {}}}]})");
    _input = &_screen->RequireComponent<NavigatorInput>();
    _watch += _input->OnPositionChanged().Subscribe([this](Vec2 delta) { _moves.push_back(delta); });
    _watch += _input->OnSwiped().Subscribe([this](Vec2 delta) { _swipes.push_back(delta); });
    _watch += _input->OnPointerUp().Subscribe([this] { ++_releases; });
  }

  /// A slow drag of ten steps from the press, one step of `last` pixels at the end.
  void SlowDrag(Vec2 from, Vec2 way, float last = 4) {
    Send(PointerEvent{PointerPhase::Down, from});
    for (int step = 1; step <= 10; ++step) Send(PointerEvent{PointerPhase::Move, from + way * (step / 10.f)});
    const Vec2 end = from + way + glm::normalize(way) * last;
    Send(PointerEvent{PointerPhase::Move, end});
    Send(PointerEvent{PointerPhase::Up, end});
  }

  Node* _screen = nullptr;
  NavigatorInput* _input = nullptr;
  std::vector<Vec2> _moves;
  std::vector<Vec2> _swipes;
  int _releases = 0;
  DisposableSet _watch;
};

TEST_F(TabInputTest, OnlyDragsWithin45DegreesOfHorizontalPageAndARefusedOneStillEndsWithARelease) {
  struct Case {
    float Degrees;
    bool Pages;
  };
  // The angle is measured from the nearer horizontal side: 150 is 30 degrees off the left and -170
  // is 10 degrees off it, so both page, while 50 is too steep.
  for (const auto& [degrees, pages] : {Case{30, true}, Case{50, false}, Case{150, true}, Case{-170, true}}) {
    SCOPED_TRACE(degrees);
    _moves.clear();
    _releases = 0;
    const float radians = glm::radians(degrees);
    SlowDrag({540, 1200}, Vec2(std::cos(radians), std::sin(radians)) * 200.f);
    EXPECT_EQ(!_moves.empty(), pages);
    EXPECT_EQ(_releases, 1);
  }
  EXPECT_TRUE(_swipes.empty());
}

TEST_F(TabInputTest, ASwipeIsJudgedByTheSpeedOfTheLastStepInCanvasUnits) {
  _input->Scale = 2;
  // With this scale the limit lies between last steps of 18 and 22 pixels.
  SlowDrag({540, 1200}, {-300, 0}, 18);
  EXPECT_TRUE(_swipes.empty());
  EXPECT_EQ(_releases, 1);
  SlowDrag({540, 1200}, {-300, 0}, 22);
  EXPECT_EQ(_swipes.size(), 1u);
  // Still the one release of the first drag: a swipe is reported instead of a release, not along
  // with it.
  EXPECT_EQ(_releases, 1);
}

TEST_F(TabInputTest, ADragOnABlockedNodeNeverPagesAndADisabledInputIgnoresTheRest) {
  _input->SetDisabledDragObjects({_screen->Find("Slider")});
  // This press lands on the Slider; the one at height 500 lands clear of it and pages.
  SlowDrag({540, 1560}, {-300, 0});
  EXPECT_TRUE(_moves.empty());
  SlowDrag({540, 500}, {-300, 0});
  EXPECT_FALSE(_moves.empty());

  _moves.clear();
  _releases = 0;
  Send(PointerEvent{PointerPhase::Down, {540, 500}});
  Send(PointerEvent{PointerPhase::Move, {440, 500}});
  Send(PointerEvent{PointerPhase::Move, {400, 500}});
  // Disabled in the middle of a drag, so the third move and the release are lost. The second call
  // must not add another hold, since a single SetInteractable(true) has to bring the input back.
  _input->SetInteractable(false);
  _input->SetInteractable(false);
  Send(PointerEvent{PointerPhase::Move, {300, 500}});
  Send(PointerEvent{PointerPhase::Up, {300, 500}});
  EXPECT_EQ(_moves.size(), 2u);
  EXPECT_EQ(_releases, 0);
  EXPECT_TRUE(_swipes.empty());
  _input->SetInteractable(true);
  EXPECT_TRUE(_input->InteractableElement.Interactable());
}

}  // namespace
}  // namespace Kelvane::Core
