#include "core/panels/panel_bindings.hpp"
#include "core/panels/tab_bar/tab_bar_panel.hpp"
#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// On the farm, with the framework's tab bar at hand.
class TabBarTest : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 2\nuntil Play\nwait 0.1"); }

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
  Drive("key escape\nwait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_settings");
  EXPECT_TRUE(Visible("SettingsPanel"));
  EXPECT_FALSE(panel->HoldsBackKey());
  EXPECT_EQ(changes, 2);
  Drive("key escape\nwait 1");
  EXPECT_FALSE(Visible("TabBar"));
}

TEST_F(TabBarTest, TheSettingsSwitchesWriteTheSavedSettingsAndOpeningWritesNothing) {
  auto& profile = Resolve<CommonProfile>();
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
  EXPECT_EQ(writes, 2);
}

TEST_F(TabBarTest, TheFirstTabFallsBackFromTheInstructionToTheHomeTabAndTheLastOneIsRemembered) {
  auto& store = Resolve<TabBarInstruction>();
  struct Case {
    int InitScreenIndex;
    std::vector<int> Disabled;
    std::string First;
  };
  for (const auto& [index, disabled, first] : {Case{2, {}, "tab_about"}, Case{7, {}, "tab_settings"},
                                               Case{1, {1}, "tab_settings"}, Case{1, {0, 1}, "tab_about"}}) {
    SCOPED_TRACE(index);
    store.Instructions["framework"] = {.InitScreenIndex = index, .DisabledScreensIndexes = disabled};
    const Ref<TabBarPanel> panel = Open();
    EXPECT_EQ(Selected(*panel), first);
    panel->Hide();
    Drive("wait 1");
  }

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
  Drive("swipe 480 600 120 600\nwait 0.6");
  EXPECT_EQ(Selected(*panel), "tab_about");
  EXPECT_TRUE(Visible("AboutPanel"));
}

}  // namespace
}  // namespace Kelvane::Core
