/*
 * Exercises the tab bar panel in the running game: which tab it opens on, how taps, swipes and the
 * back key move between tabs, and how drags are shared between a scrolling list and the pager. The
 * fixture starts the game on the farm, and its helper resolves a panel loader, shows the bar and
 * lets it settle. Some tests provide templates from memory that extend the stock bar, and bind
 * them in the container before opening them. The list fixture adds a pointer that is pressed,
 * moved and lifted frame by frame, so that a drag can be examined halfway.
 */
#include "core/panels/panel_bindings.hpp"
#include "core/panels/tab_bar/navigator_input_scroll_helper.hpp"
#include "core/panels/tab_bar/tab_bar_panel.hpp"
#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// On the farm, with the framework's tab bar at hand.
class TabBarTest : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 2\nuntil Play\nwait 0.1"); }

  // Without a loader it opens the framework's own bar; tests that bind a bar of their own pass its
  // loader. The second of running time lets the opening finish before the caller taps or reads
  // anything.
  Ref<TabBarPanel> Open(IPanelOf<TabBarPanel>* loader = nullptr) {
    loader = loader ? loader : &Resolve<IPanelOf<TabBarPanel>>(TabBarPanel::FrameworkTabBarId);
    const Ref<TabBarPanel> panel = loader->LoadPanel().Result();
    panel->Show();
    Drive("wait 1");
    return panel;
  }

  static std::string Selected(const TabBarPanel& panel) { return panel.SelectedScreenSelector()->ScreenId; }
  static bool Visible(std::string_view name) { return Inspection::FindVisible(name) != nullptr; }
};

TEST_F(TabBarTest, TheBackKeyLeadsHomeOnlyAfterAFirstNavigationAndTheSelectedTabIgnoresTaps) {
  const Ref<TabBarPanel> panel = Open();
  EXPECT_EQ(Selected(*panel), "tab_settings");
  EXPECT_FALSE(panel->HoldsBackKey());
  int changes = 0;
  const Disposable watch = panel->OnTabChanged().Subscribe([&changes] { ++changes; });

  // Settings is already the selected tab, so this tap must not count as a change.
  Drive("tap TabBar/SettingsTab\nwait 0.5");
  EXPECT_EQ(changes, 0);

  // Off twice and on once is on again.
  panel->SetInteractable(false);
  panel->SetInteractable(false);
  EXPECT_FALSE(panel->Tabs()[1]->Button->Interactable);
  panel->SetInteractable(true);
  EXPECT_TRUE(panel->Tabs()[1]->Button->Interactable);
  EXPECT_TRUE(panel->InteractableElement.Interactable());

  Drive("tap TabBar/AboutTab\nwait 0.1");
  EXPECT_EQ(Selected(*panel), "tab_about") << "selected as the pager sets off";
  Drive("wait 0.5");
  EXPECT_TRUE(Visible("AboutPanel"));
  EXPECT_TRUE(panel->HoldsBackKey());
  // After a navigation the first back key returns to the tab the bar opened on. The bar then gives
  // the key up again, and the next press closes it.
  Drive("key escape\nwait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_settings");
  EXPECT_TRUE(Visible("SettingsPanel"));
  EXPECT_FALSE(panel->HoldsBackKey());
  // One change for the way to About and one for the way back.
  EXPECT_EQ(changes, 2);
  Drive("key escape\nwait 1");
  EXPECT_FALSE(Visible("TabBar"));
}

TEST_F(TabBarTest, TheSettingsSwitchesWriteTheSavedSettingsAndOpeningWritesNothing) {
  auto& profile = Resolve<CommonProfile>();
  // Set before the subscriptions below, so that this write is not counted and the counter shows
  // just what opening the bar and tapping its switches do.
  profile.Music.Set(AudioState::TemporaryMuted);
  int writes = 0;
  DisposableSet watch;
  watch += profile.Music.Changes().Subscribe([&writes](AudioState) { ++writes; });
  watch += profile.Sounds.Changes().Subscribe([&writes](AudioState) { ++writes; });
  watch += profile.Vibrations.Changes().Subscribe([&writes](bool) { ++writes; });
  Open();
  EXPECT_EQ(writes, 0);

  Drive("tap SettingsPanel/Music/Switch\nwait 0.5");
  EXPECT_EQ(profile.Music.Value(), AudioState::Enabled) << "a temporary mute shows as off";
  Drive("tap SettingsPanel/Sound/Switch\nwait 0.5");
  EXPECT_EQ(profile.Sounds.Value(), AudioState::Muted);
  // One write per tap; the vibration setting is watched too and must stay untouched.
  EXPECT_EQ(writes, 2);
}

TEST_F(TabBarTest, TheFirstTabFallsBackFromTheInstructionToTheHomeTabAndTheLastOneIsRemembered) {
  auto& store = Resolve<TabBarInstruction>();
  struct Case {
    int InitScreenIndex;
    std::vector<int> Disabled;
    std::string First;
  };
  // The tabs are settings 0, rules 1 and about 2. Index 2 is taken as it is, and 7 is out of range
  // and falls back to settings. A disabled 1 falls back to settings as well, and when 0 is
  // disabled too, about is the one left.
  for (const auto& [index, disabled, first] : {Case{2, {}, "tab_about"}, Case{7, {}, "tab_settings"},
                                               Case{1, {1}, "tab_settings"}, Case{1, {0, 1}, "tab_about"}}) {
    SCOPED_TRACE(index);
    store.Instructions["framework"] = {.InitScreenIndex = index, .DisabledScreensIndexes = disabled};
    const Ref<TabBarPanel> panel = Open();
    EXPECT_EQ(Selected(*panel), first);
    // The bar has to be hidden before the next pass, because the first tab is chosen anew when it
    // opens.
    panel->Hide();
    Drive("wait 1");
  }

  // With ReturnToPrevScreen set, hiding the bar writes the selected tab back into the instruction.
  // It starts at 0, the tap moves to rules, and the stored index becomes 1, which the next opening
  // uses.
  store.Instructions["framework"] = {.InitScreenIndex = 0, .ReturnToPrevScreen = true};
  Ref<TabBarPanel> panel = Open();
  Drive("tap TabBar/RulesTab\nwait 0.6");
  panel->Hide();
  Drive("wait 1");
  EXPECT_EQ(store.Instructions["framework"].InitScreenIndex, 1);
  panel = Open();
  EXPECT_EQ(Selected(*panel), "tab_rules");
  // The first tab is not announced, so the back key is the panel's own until the first navigation.
  EXPECT_FALSE(panel->HoldsBackKey());
  Drive("key escape\nwait 1");
  EXPECT_FALSE(Visible("TabBar"));
}

TEST_F(TabBarTest, ACampaignTabWithoutACampaignIsLeftOutAndTheTabAfterItMovesUp) {
  // Extends the stock bar and changes just the middle tab's selector, which now asks for a
  // campaign at "tab_offer". None is available here, so two of the three tabs remain and about
  // moves from index 2 to 1.
  Assets::Current().Provide("templates/test/creative_tab_bar.json", R"({
    "extends": "templates/panels/tab_bar/tab_bar",
    "overrides": { "RulesTab": { "components": { "TabBarSelector": {
      "PanelType": "CreativePanel", "RequestCampaign": "tab_offer", "ScreenId": "" } } } }
  })");
  Container& container = Resolve<Container>();
  BindPanel<TabBarPanel>(container, Utilities::AssetReference("templates/test/creative_tab_bar"),
                         {PanelParentType::System, "CreativeTabBar"});
  const Ref<TabBarPanel> panel = Open(&container.Resolve<IPanelOf<TabBarPanel>>("CreativeTabBar"));
  ASSERT_EQ(panel->Tabs().size(), 2u);
  EXPECT_EQ(panel->Tabs()[1]->ScreenId, "tab_about");
  EXPECT_FALSE(panel->Screens.contains(""));
  // A leftward swipe of 360 pixels pages one tab on. It must land on about, with no empty page
  // where the omitted tab would have been.
  Drive("swipe 480 600 120 600\nwait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_about");
  EXPECT_TRUE(Visible("AboutPanel"));
}

TEST_F(TabBarTest, ACreativeTabThatThePlayerPagesAwayFromIsClosedAsThePlayerClosesIt) {
  Json document = Drive("asset streaming/Tovrik/campaigns.json")["document"];
  // Walks a copy of the list, because the loop body appends to the original and that could
  // invalidate the iteration.
  for (const Json& campaign : Json(document["campaigns"])) {
    if (campaign["name"] != "winter_gift_offer") continue;
    // The new campaign is a clone of an existing offer, so it keeps valid content and differs in
    // its name, its spot and the two entries erased below.
    Json tabPromo = campaign;
    tabPromo["name"] = "tab_promo";
    tabPromo["spots"] = {"tab_offer"};
    tabPromo.erase("params");
    tabPromo.erase("minInterval");
    document["campaigns"].push_back(tabPromo);
  }
  Drive("campaigns " + document.dump());
  Assets::Current().Provide("templates/test/promo_tab_bar.json", R"({
    "extends": "templates/panels/tab_bar/tab_bar",
    "overrides": { "RulesTab": { "components": { "TabBarSelector": {
      "PanelType": "CreativePanel", "RequestCampaign": "tab_offer", "ScreenId": "" } } } }
  })");
  Container& container = Resolve<Container>();
  BindPanel<TabBarPanel>(container, Utilities::AssetReference("templates/test/promo_tab_bar"),
                         {PanelParentType::System, "PromoTabBar"});
  const Ref<TabBarPanel> panel = Open(&container.Resolve<IPanelOf<TabBarPanel>>("PromoTabBar"));
  // The template leaves ScreenId empty, so this id was filled in while the bar was being opened
  // with a campaign for the tab.
  ASSERT_EQ(panel->Tabs()[1]->ScreenId, "double_bonus");
  Drive("tap TabBar/RulesTab\nwait 1.5");
  const Panel* creative = panel->Screens.at("double_bonus")->Panel->CurrentPanel();
  ASSERT_TRUE(creative && creative->State().Value() == PanelState::Show) << "the creative shows in its tab";
  Drive("tap TabBar/AboutTab\nwait 1.5");
  // Exactly one closing event is expected, although no close button was tapped: paging away has to
  // report it.
  EXPECT_THAT(Events("campaign_closed"),
              testing::ElementsAre(Json{{"source", "tab_offer"}, {"campaign", "tab_promo"}}));
}

/// A tab bar whose first tab is a long list, whose rows hand their drags to the list or the pager through a helper.
class TabBarListTest : public TabBarTest {
 protected:
  // Builds the list page and a bar that shows it as the first tab, binds both, then opens the bar.
  // The page's id in the container must match the ScreenId in the bar's template,
  // "tab_list_helped" or "tab_list_plain".
  Ref<TabBarPanel> OpenList(bool withHelper = true) {
    std::string rows;
    // Twenty rows of 150 with 19 gaps of 20 make the content 3380 high, which gives the list a
    // long way to scroll.
    for (int row = 0; row < 20; ++row) {
      rows +=
          fmt::format(R"({}{{"name": "Row{}", "size": [900, 150], "box": "cream", "components": {{"HitArea": {{}}}}}})",
                      row ? ", " : "", row);
    }
    // Starts with a comma because it is spliced in after the layout in the content's component
    // list. Left empty, it gives the same page without the helper.
    const std::string helper = withHelper ? R"(, "NavigatorInputScrollHelper": {"_scrollView": "#List"})" : "";
    // Each kind under names of its own, since a test may open both.
    const std::string kind = withHelper ? "helped" : "plain";
    Assets::Current().Provide("templates/test/list_page_" + kind + ".json", fmt::format(R"({{
      "name": "ListPage", "anchor": "fill", "layer": "UI", "components": {{ "CanvasGroup": {{}}, "Panel": {{}} }},
      "children": [{{ "name": "List", "anchor": "fill", "size": [-100, -300], "box": "well",
        "components": {{ "RectMask": {{}}, "HitArea": {{}}, "ScrollView": {{ "Content": "#Content" }} }},
        "children": [{{ "name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [-30, 0],
          "components": {{ "ColumnLayout": {{ "FitHeight": true, "Spacing": 20 }}{} }},
          "children": [{}] }}] }}]
    }})",
                                                                                        helper, rows));
    Assets::Current().Provide("templates/test/list_tab_bar_" + kind + ".json", fmt::format(R"({{
      "extends": "templates/panels/tab_bar/tab_bar",
      "overrides": {{ "SettingsTab": {{ "components": {{ "SettingsTabBarSelector": {{ "ScreenId": "tab_list_{}" }} }} }} }}
    }})",
                                                                                           kind));
    Container& container = Resolve<Container>();
    BindPanel<Panel>(container, Utilities::AssetReference("templates/test/list_page_" + kind),
                     {.Id = "tab_list_" + kind});
    BindPanel<TabBarPanel>(container, Utilities::AssetReference("templates/test/list_tab_bar_" + kind),
                           {PanelParentType::System, "ListTabBar_" + kind});
    const Ref<TabBarPanel> panel = Open(&container.Resolve<IPanelOf<TabBarPanel>>("ListTabBar_" + kind));
    // Looked up after the bar has opened, since the search finds visible nodes. The pointer starts
    // at the list's centre, so that the press lands on the list.
    _list = Inspection::FindVisible("ListPage/List")->GetComponent<ScrollView>();
    _at = Inspection::BoundsOf(_list->GetNode()).Center();
    return panel;
  }

  /// Screen pixels from the bottom left; each runs a frame.
  void Press() { Push(PointerPhase::Down); }
  // Positions add up and are kept after a lift, so a second drag starts where the first one ended.
  // Five steps of (-40, 2) leave the pointer 200 pixels further left and 10 higher.
  void Step(Vec2 delta) {
    _at += delta;
    Push(PointerPhase::Move);
  }
  void Lift() { Push(PointerPhase::Up); }
  // Running one frame per event lets the game handle each phase by itself and gives the drag a
  // speed over time.
  void Push(PointerPhase phase) {
    _session.Game().Push(PointerEvent{.Phase = phase, .Position = _at});
    _session.RunFrames(1);
  }
  // The helper sits on the list's content, not on the list itself. Call it only after opening the
  // list with the helper, as the result is dereferenced.
  NavigatorInputScrollHelper& Helper() const {
    return *_list->GetNode().Find("Content")->GetComponent<NavigatorInputScrollHelper>();
  }

  Ref<ScrollView> _list;
  Vec2 _at{0};
};

TEST_F(TabBarListTest, ASidewaysSwipeOnTheListPagesTheTabsAndAnUprightDragScrollsTheList) {
  // The same drags must work with and without the helper, so both pages go through identical
  // steps.
  for (const bool withHelper : {false, true}) {
    SCOPED_TRACE(withHelper);
    const Ref<TabBarPanel> panel = OpenList(withHelper);
    const std::string list = panel->Tabs()[0]->ScreenId;
    ASSERT_EQ(Selected(*panel), list);
    Press();
    for (int step = 0; step < 5; ++step) Step({-40, 2});
    Lift();
    Drive("wait 0.6");
    EXPECT_EQ(Selected(*panel), "tab_rules");
    EXPECT_FLOAT_EQ(_list->Offset(), 0) << "the list stays put";

    // Back to the list first, since the sideways swipe has left the bar on the next tab.
    panel->NavigateTo(list);
    Drive("wait 0.6");
    Press();
    for (int step = 0; step < 5; ++step) Step({3, 40});
    Lift();
    Drive("wait 0.6");
    EXPECT_GT(_list->Offset(), 100);
    EXPECT_EQ(Selected(*panel), list);
    EXPECT_FLOAT_EQ(panel->ScreenNavigator().ScrollPosition(), 0) << "the screens stay put";
    panel->Hide();
    Drive("wait 1");
  }
}

TEST_F(TabBarListTest, AnExactlyDiagonalStepDecidesNothingAndTheNextOneHandsTheDragToThePager) {
  const Ref<TabBarPanel> panel = OpenList();
  Press();
  Step({-12, 12});
  Step({-12, 12});
  EXPECT_EQ(Helper().MoveType(), NavigatorInputScrollHelper::NavigatorInputMoveType::None);
  EXPECT_FLOAT_EQ(_list->Offset(), 0);
  EXPECT_FLOAT_EQ(panel->ScreenNavigator().ScrollPosition(), 0);
  // The pager judges the way from the press, which is still within 45 degrees of horizontal.
  Step({-30, 2});
  EXPECT_EQ(Helper().MoveType(), NavigatorInputScrollHelper::NavigatorInputMoveType::Drag);
  EXPECT_FALSE(_list->IsScrollEnabled());
  EXPECT_GT(panel->ScreenNavigator().ScrollPosition(), 0);
  // A short last step slows the pointer down, so that lifting it does not count as a swipe to the
  // next tab.
  Step({-4, 0});
  Lift();
  EXPECT_TRUE(_list->IsScrollEnabled());
  EXPECT_FLOAT_EQ(_list->Offset(), 0);
  Drive("wait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_list_helped") << "a slow release snaps back";
}

TEST_F(TabBarListTest, DisablingTheHelperInTheMiddleOfADragEndsItForTheListOrThePagerOnce) {
  const Ref<TabBarPanel> panel = OpenList();
  // Pulled down beyond its top, the list springs back only once its drag has ended.
  Press();
  for (int step = 0; step < 4; ++step) Step({0, -30});
  EXPECT_LT(_list->Offset(), 0);
  NavigatorInputScrollHelper& helper = Helper();
  // The pointer is still down here, so the spring back can only come from the helper ending the
  // list's drag when it is disabled.
  helper.SetEnabled(false);
  Drive("wait 0.6");
  EXPECT_NEAR(_list->Offset(), 0, 0.5f);
  Lift();
  helper.SetEnabled(true);

  // A fast sideways drag that is cut short ends as a swipe, and a second disabling does not swipe again.
  Press();
  for (int step = 0; step < 4; ++step) Step({-40, 0});
  helper.SetEnabled(false);
  Lift();
  Drive("wait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_rules");
  // No drag is under way this time. Ending the old one again would page on from rules to about,
  // which exists and would show the mistake.
  helper.SetEnabled(true);
  helper.SetEnabled(false);
  Drive("wait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_rules");
}

}  // namespace
}  // namespace Kelvane::Core
