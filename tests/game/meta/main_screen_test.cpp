/*
 * Drives the main screen's row of pages, its drag input and its menu bar, each built from JSON in
 * a test scene. The navigator keeps a scroll position counted in page widths, with 0 for the first
 * page: Scroll shifts it as a finger would, ScrollToNearestPage and ScrollToPageByDirection end a
 * drag, and NavigateTo slides to a named page. The tests run a few frames to catch the row on its
 * way, or half a second to let it settle, then check the current page, the position and which page
 * takes taps.
 */
#include "engine/animation/tweens.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/main_screen/main_screen_page_navigator.hpp"
#include "game/meta/main_screen/navigator_input.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/starter/components.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A page that tells how the navigator treated it.
class TestPage final : public UIMainScreenPage {
 public:
  static void Describe(Type<TestPage>& type) {
    type.Bases<UIMainScreenPage>();
    // Lets the JSON in MakeRow set Kind by name, so one class can play all five pages.
    type.Field("Kind", &TestPage::Kind);
  }
  MainScreenPageType PageType() const override { return Kind; }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
  // Notes the flag, then passes the call on, since the base class still does the showing.
  void Show(bool isTransient) override {
    Shows.push_back(isTransient);
    UIMainScreenPage::Show(isTransient);
  }
  void OnNavigated() override { ++Navigated; }

  MainScreenPageType Kind = MainScreenPageType::None;
  std::vector<bool> Shows;
  int Navigated = 0;
};

// The width of one page in the row, so a drag of -Width moves the scroll position by +1.
constexpr float Width = 1080;

class MainScreenTest : public InterfaceTest {
 protected:
  MainScreenTest() {
    RegisterGameComponents(_world.Registry());
    _world.Registry().Add<TestPage>();
  }

  /// Five pages, Home second.
  void MakeRow() {
    Node& row = Show(R"({"name": "Row", "anchor": "fill"})");
    for (const char* kind : {"Settings", "Home", "Areas", "NewsFeed", "Collections"}) {
      Node& page = Build(fmt::format(R"({{"name": "{0}", "anchor": "fill", "active": false,
                                           "components": {{"TestPage": {{"Kind": "{0}"}}}}}})",
                                     kind));
      page.SetParent(row);
      // The index here is also the page's scroll position: 0 Settings, 1 Home, 2 Areas, 3
      // NewsFeed, 4 Collections.
      _pages.push_back(&page.RequireComponent<TestPage>());
    }
    _navigator.Setup({_pages.begin(), _pages.end()}, MainScreenPageType::Home, false, nullptr);
  }

  MainScreenPageType Current() const { return _navigator.CurrentPage()->PageType(); }
  void Settle() { RunSeconds(0.5f); }

  std::vector<TestPage*> _pages;
  MainScreenPageNavigator _navigator;
};

TEST_F(MainScreenTest, AReleaseSnapsToTheNearestPageHalvesToTheEvenOneAndNeverPastTheEnds) {
  MakeRow();
  // From Home at 1 the drag leads to 2.5, midway between Areas at 2 and NewsFeed at 3; the half
  // goes to the even 2.
  _navigator.Scroll({-Width * 1.5f, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 2.5f);
  _navigator.ScrollToNearestPage();
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::Areas);
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 2);
  EXPECT_EQ(_pages[2]->Navigated, 1);
  EXPECT_TRUE(_pages[2]->IsInteractable());
  EXPECT_FALSE(_pages[1]->IsVisible());

  // From 2 to 3.5, and this half goes up to the even 4.
  _navigator.Scroll({-Width * 1.5f, 0});
  _navigator.ScrollToNearestPage();
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::Collections);

  // Position 4 is the last page, so a drag that would lead to 4.5 leaves the row where it is.
  _navigator.Scroll({-Width * 0.5f, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 4);
}

TEST_F(MainScreenTest, AFirstSwipeReachesOnlyAPageThatIsOnScreen) {
  MakeRow();
  // At 1.2, Home and Areas are on screen. The swipe to the right asks for Settings at 0, which is
  // not, so the row returns to Home.
  _navigator.Scroll({-Width * 0.2f, 0});
  _navigator.ScrollToPageByDirection({50, 0});
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::Home);

  // At 0.8 a part of Settings is on screen, and the same swipe now reaches it.
  _navigator.Scroll({Width * 0.2f, 0});
  _navigator.ScrollToPageByDirection({50, 0});
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::Settings);
}

TEST_F(MainScreenTest, APageTakesNoTapsWhileItSlidesAwayAndTheOneItLeavesForTakesThemOnceItHasArrived) {
  MakeRow();
  _pages[1]->SetInteractable(true);
  _navigator.NavigateTo(MainScreenPageType::Settings).Forget();
  RunFrames(2);
  EXPECT_FALSE(_pages[1]->IsInteractable()) << "a tap on the page being left would open its popup over the other";
  EXPECT_FALSE(_pages[0]->IsInteractable());
  Settle();
  EXPECT_TRUE(_pages[0]->IsInteractable());
  EXPECT_FALSE(_pages[1]->IsInteractable());

  _navigator.NavigateTo(MainScreenPageType::Home).Forget();
  Settle();
  EXPECT_TRUE(_pages[1]->IsInteractable()) << "and it takes them again once it is back";
}

TEST_F(MainScreenTest, APageGivenTapsWhileTheRowMovesTakesNoneOnceTheRowMovesOnFromIt) {
  // As after a closed area preview: the screen takes swipes while the page comes back, and the page that the row has
  // reached by then is given its taps while the row still moves.
  MakeRow();
  _navigator.NavigateTo(MainScreenPageType::Areas).Forget();
  RunFrames(2);
  _pages[2]->SetInteractable(true);
  _navigator.NavigateTo(MainScreenPageType::NewsFeed).Forget();
  RunFrames(2);
  EXPECT_FALSE(_pages[2]->IsInteractable()) << "a tap on it would start its flow under another page";
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::NewsFeed);
  EXPECT_TRUE(_pages[3]->IsInteractable());
  EXPECT_FALSE(_pages[2]->IsInteractable());
}

TEST_F(MainScreenTest, OnlyThePageAtRestTakesTapsWhateverAFlowGivesThePagesWhileTheRowMoves) {
  MakeRow();
  _pages[1]->SetInteractable(true);
  _navigator.NavigateTo(MainScreenPageType::NewsFeed).Forget();
  // Checked before a frame has run, so the taps must be gone by the time NavigateTo returns.
  EXPECT_FALSE(_pages[1]->IsInteractable()) << "the page left takes no taps from the tap that leaves it on";
  RunFrames(6);
  // As a construction that ends while the row slides past its page gives that page and the one ahead their taps.
  for (TestPage* page : _pages) page->SetInteractable(true);
  // A loop of its own, so that each page is checked after all of them were given taps.
  for (TestPage* page : _pages) EXPECT_FALSE(page->IsInteractable()) << page->GetNode().Name() << " is not at rest";
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::NewsFeed);
  for (TestPage* page : _pages) {
    page->SetInteractable(true);
    EXPECT_EQ(page->IsInteractable(), page == _pages[3]) << page->GetNode().Name();
  }

  // From 3 to 3.2, so the nearest page is still NewsFeed and the row comes back to it.
  _navigator.Scroll({-Width * 0.2f, 0});
  EXPECT_FALSE(_pages[3]->IsInteractable()) << "a drag moves the row off its rest";
  _navigator.ScrollToNearestPage();
  Settle();
  EXPECT_TRUE(_pages[3]->IsInteractable()) << "and the navigator gives the page its taps back once it settles";
}

TEST_F(MainScreenTest, ANavigationPassesPagesAsTransientAndOnlyTheLatestOneEndsTheNavigatingState) {
  MakeRow();
  std::vector<MainScreenPageType> changes;
  const Disposable watch =
      _navigator.PageChanged().Subscribe([&](MainScreenPageType type) { changes.push_back(type); });
  // Home is the current page already, so no change is reported.
  _navigator.NavigateTo(MainScreenPageType::Home).Forget();
  EXPECT_TRUE(changes.empty());

  // From 1 to 3 the row slides past Areas at 2, which is shown as transient, while the goal,
  // NewsFeed, is not.
  _navigator.NavigateTo(MainScreenPageType::NewsFeed).Forget();
  Settle();
  EXPECT_THAT(_pages[2]->Shows, testing::ElementsAre(true));
  EXPECT_THAT(_pages[3]->Shows, testing::ElementsAre(false));

  // A navigation that replaces another keeps drags out until it is over.
  _navigator.NavigateTo(MainScreenPageType::Settings).Forget();
  RunFrames(2);
  _navigator.NavigateTo(MainScreenPageType::Areas).Forget();
  RunFrames(2);
  const float position = _navigator.ScrollPosition();
  // The second navigation is still running, and the end of the first, which it replaced, must not
  // let this drag in.
  _navigator.Scroll({-Width * 0.3f, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), position);
  Settle();
  EXPECT_EQ(Current(), MainScreenPageType::Areas);
  // Settings is listed although the row was turned towards Areas after two frames: a change is
  // reported without waiting for the arrival.
  EXPECT_THAT(changes, testing::ElementsAre(MainScreenPageType::NewsFeed, MainScreenPageType::Settings,
                                            MainScreenPageType::Areas));
  _navigator.Scroll({-Width * 0.3f, 0});
  EXPECT_FLOAT_EQ(_navigator.ScrollPosition(), 2.3f);
}

TEST_F(MainScreenTest, OnlyASidewaysDragOffTheDisabledNodesMovesThePages) {
  Node& screen = Show(R"({"name": "Screen", "anchor": "fill", "components": {"HitArea": {}, "NavigatorInput": {}},
                          "children": [{"name": "List", "at": [0, 600], "size": [1080, 400],
                                        "components": {"HitArea": {}}}]})");
  auto& input = screen.RequireComponent<NavigatorInput>();
  std::vector<Vec2> moves;
  std::vector<Vec2> swipes;
  int releases = 0;
  DisposableSet watch;
  watch += input.OnPositionChanged().Subscribe([&](Vec2 delta) { moves.push_back(delta); });
  watch += input.OnSwiped().Subscribe([&](Vec2 delta) { swipes.push_back(delta); });
  watch += input.OnPointerUp().Subscribe([&] { ++releases; });

  Drag({540, 500}, {440, 400 - 100 * 1.0f});
  EXPECT_TRUE(moves.empty()) << "steeper than 45 degrees";
  // 200 units sideways against 50 in height is flatter than 45 degrees, so this drag gives a move,
  // and a swipe at its end.
  Drag({540, 500}, {340, 450});
  EXPECT_EQ(moves.size(), 1u);
  EXPECT_EQ(swipes.size(), 1u);

  Send(PointerEvent{PointerPhase::Down, {540, 500}});
  // Ten steps of 8 add up to 80 units sideways. This gesture ends in a plain release and not in a
  // swipe, and the single release counted shows that the earlier swipe raised none of its own.
  for (int step = 1; step <= 10; ++step) Send(PointerEvent{PointerPhase::Move, {540.f - 8 * step, 500}});
  Send(PointerEvent{PointerPhase::Up, {460, 500}});
  EXPECT_EQ(swipes.size(), 1u);
  EXPECT_EQ(releases, 1);

  input.SetDisabledDragObjects({screen.Find("List")});
  moves.clear();
  Drag({540, 1560}, {300, 1560});
  EXPECT_TRUE(moves.empty());
  Drag({540, 500}, {300, 500});
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(MainScreenTest, TheMenuDropsExcludedItemsAndItsHighlightTakesTwoOfTheSharesLeft) {
  std::string items;
  for (const char* kind : {"Settings", "Home", "Areas", "NewsFeed", "Collections"}) {
    items += fmt::format(R"({{"name": "{0}", "components": {{"Button": {{}}, "HitArea": {{}}, "LayoutElement": {{}},
                            "UIMainScreenMenuItem": {{"_itemType": "{0}", "_button": "#", "_label": "#Label",
                                                     "_layout": "#"}}}},
                            "children": [{{"name": "Label", "text": ""}}]}},)",
                         kind);
  }
  // Each item was followed by a comma, and one after the last would not be valid JSON.
  items.pop_back();
  Node& menu = Show(fmt::format(R"({{"name": "Menu", "anchor": "bottom", "pivot": [0.5, 0], "size": [1000, 200],
      "components": {{"UIMainScreenMenu": {{"_activeHighlightTransform": "#Highlight",
          "_menuItems": ["#Settings", "#Home", "#Areas", "#NewsFeed", "#Collections"]}}}},
      "children": [{{"name": "Lane", "size": [1000, 200], "children": [
                      {{"name": "Highlight", "anchor": "left", "pivot": [0, 0.5], "size": [100, 200]}}]}},
                   {{"name": "Items", "size": [1000, 200], "children": [{}]}}]}})",
                                items));
  auto& bar = menu.RequireComponent<UIMainScreenMenu>();
  bar.Setup(MainScreenPageSkinType::Regular, MainScreenPageType::Home, {MainScreenPageType::NewsFeed});
  auto& highlight = menu.Find("Highlight")->RequireComponent<RectTransform>();
  EXPECT_EQ(bar.GetItemByType(MainScreenPageType::NewsFeed), nullptr);
  EXPECT_FALSE(menu.Find("NewsFeed")->IsActiveSelf());
  // Four items are left and the selected one counts double, which makes five shares of 1000 / 5 =
  // 200. The highlight is 2 * 200 = 400 wide and starts after Settings, at 200.
  EXPECT_FLOAT_EQ(highlight.SizeDelta().x, 400);
  EXPECT_FLOAT_EQ(highlight.AnchoredPosition().x, 200);
  // Setup leaves the menu lowered by its own height of 200.
  EXPECT_FLOAT_EQ(menu.RequireComponent<RectTransform>().AnchoredPosition().y, -200);

  bar.SelectItem(MainScreenPageType::Areas);
  RunSeconds(0.5f);
  // Settings and Home take one share each, so Areas starts at 2 * 200 = 400.
  EXPECT_FLOAT_EQ(highlight.AnchoredPosition().x, 400);
  EXPECT_EQ(menu.Find("Areas")->RequireComponent<LayoutElement>().FlexibleSize, Vec2(2, 1));
  EXPECT_EQ(menu.Find("Home")->RequireComponent<LayoutElement>().FlexibleSize, Vec2(1, 1));
  bar.SelectItem(MainScreenPageType::Areas);
  EXPECT_FALSE(Tweens::IsTweening(highlight.GetNode()));
  EXPECT_EQ(UIMainScreenMenu::GetItemLabelKey(MainScreenPageType::None), "");
}

}  // namespace
}  // namespace Kelvane::Zovavod
