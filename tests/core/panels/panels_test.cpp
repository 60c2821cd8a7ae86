/*
 * Drives panels through the running game: loading, showing, hiding, answering a caller and being
 * unloaded. Most tests bind an info popup in a module scene of their own, load it through its
 * loader, and then advance time with Drive commands. A Ref to a panel turns false once the panel
 * is destroyed, and a popup's result task must be answered however the popup ends. Hiding takes
 * time, so the state during the hide and the state after it are checked apart.
 */
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_bindings.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/system_view/exit_popup.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "core/system_view/info_panel.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// On the farm, with nothing else open.
class PanelsTest : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 2\nuntil Play\nwait 0.1"); }

  template <class T>
  Ref<T> Load(IPanelOf<T>& loader) {
    return loader.LoadPanel().Result();
  }

  /// A module of its own with one popup in it.
  IPanelOf<InfoPanel>& BindInfoPanel(PanelOptions options = PanelOptions::None) {
    // The new container is a child of the game's, so the popup can resolve shared services, while
    // its loader lives in the module and goes when the scene is unloaded.
    Container& parent = Resolve<Container>();
    _module = &World::Current().CreateScene("Module");
    Container& container = _module->CreateContainer(&parent);
    BindPanel<InfoPanel>(container, Utilities::AssetReference("templates/system/info_panel"), {.Options = options});
    container.Start();
    return container.Resolve<IPanelOf<InfoPanel>>();
  }

  bool Visible(std::string_view name) { return Inspection::FindVisible(name) != nullptr; }

  // Set by BindInfoPanel and replaced at each call, so it names the latest module.
  Scene* _module = nullptr;
};

TEST_F(PanelsTest, PopupGivesItsResultAndItsLoaderIsFreeOnlyOnceItHasHidden) {
  auto& loader = BindInfoPanel();
  const auto popup = Load(loader);
  const auto result = popup->ShowAndWaitForResult({.MessageKey = "Plain words"});
  Drive("until InfoPanel/Ok\ntap InfoPanel/Ok");

  // The tap has only begun the hide, so the loader is still taken and a second load throws.
  EXPECT_THROW(Load(loader), Error);
  EXPECT_TRUE(Resolve<PanelHelper>().IsAnyPopupShown());
  // The types passed in are left out of the question, and the info popup is the one shown.
  EXPECT_FALSE(Resolve<PanelHelper>().IsAnyPopupShown({TypeIdOf<InfoPanel>()}));
  Drive("wait 1");

  EXPECT_EQ(result.Result(), Popup::Result::Ok);
  EXPECT_FALSE(popup);
  EXPECT_EQ(loader.State().Value(), PanelLoaderState::Unloaded);
}

TEST_F(PanelsTest, BackKeyReachesOnlyTheNewestPanel) {
  const auto result = Load(BindInfoPanel())->ShowAndWaitForResult({});
  Drive("wait 1\nkey escape\nwait 1");
  EXPECT_EQ(result.Result(), Popup::Result::Close);
  EXPECT_FALSE(Visible("ExitPopup"));

  // With the popup gone, the same key now reaches the game itself, which asks whether to exit.
  Drive("key escape\nuntil ExitPopup/Cancel\ntap ExitPopup/Cancel\nwait 1");
  EXPECT_EQ(Events("exit_popup_shown").at(0)["result"], "cancel");
}

TEST_F(PanelsTest, ModuleThatUnloadsAnswersItsPopupWhetherShownOrHiding) {
  for (const bool hiding : {false, true}) {
    const auto popup = Load(BindInfoPanel());
    const auto result = popup->ShowAndWaitForResult({});
    Drive("wait 1");
    // The answer given here must survive the unload that cuts the hide short. Without it the
    // unload answers Close.
    if (hiding) popup->HideWithResult(Popup::Result::Ok);
    World::Current().UnloadScene(*_module).Forget();
    _session.RunFrames(2);

    EXPECT_EQ(result.Result(), hiding ? Popup::Result::Ok : Popup::Result::Close);
    EXPECT_EQ(Resolve<PanelHelper>().Panels().Count(), 0);
    EXPECT_FALSE(Visible("InfoPanel"));
  }
}

TEST_F(PanelsTest, UnloadingAShownPopupAnswersItsCaller) {
  // KeepInMemory is why the loader ends as Loaded below; with the default options it goes back to
  // Unloaded.
  auto& loader = BindInfoPanel(PanelOptions::KeepInMemory);
  const auto result = Load(loader)->ShowAndWaitForResult({});
  loader.UnloadPanel();

  EXPECT_EQ(result.Result(), Popup::Result::Close);
  EXPECT_EQ(loader.State().Value(), PanelLoaderState::Loaded);
}

TEST_F(PanelsTest, InstancesOfOverlappingLoadsEachDestroyOnlyThemselves) {
  auto& loader = BindInfoPanel();
  const auto first = Load(loader);
  // Allowed because the first instance is not shown yet. Each instance must then take down itself
  // alone, and the loader counts as showing until the second is gone.
  const auto second = Load(loader);
  first->Show();
  second->Show();
  first->Hide();
  Drive("wait 1");
  EXPECT_FALSE(first);
  EXPECT_TRUE(second && loader.IsShowing());

  second->Hide();
  Drive("wait 1");
  EXPECT_FALSE(second || loader.IsShowing());
}

TEST_F(PanelsTest, CloseButtonsAndBackKeyWaitForTheirTime) {
  const auto popup = Load(BindInfoPanel());
  popup->Show();
  popup->ShowCloseButtonsAfter(2).Forget();
  // The key comes 1 s into a wait of 2 s, so it must not close the popup, which is still there at
  // 1.5 s.
  Drive("wait 1\nkey escape\nwait 0.5");
  EXPECT_TRUE(popup);
  // Transparent and inert.
  for (const Graphic* graphic : popup->CloseButtons[0]->GetNode().GetComponentsInChildren<Graphic>())
    EXPECT_EQ(graphic->Tint.A, 0);
  EXPECT_FALSE(popup->CloseButtons[0]->Interactable);

  Drive("until InfoPanel/Close\ntap InfoPanel/Close\nwait 1");
  EXPECT_FALSE(popup);
}

TEST_F(PanelsTest, CloseButtonsAskedToWaitBeforeThePanelShowsStayHiddenThenFadeIn) {
  const auto popup = Load(BindInfoPanel());
  ASSERT_FALSE(popup->CloseButtons.empty());
  const std::vector<Graphic*> graphics = popup->CloseButtons[0]->GetNode().GetComponentsInChildren<Graphic>();
  ASSERT_FALSE(graphics.empty());
  // The alphas are noted before the buttons are hidden, since the fade must end at these values
  // and not at 1.
  std::vector<float> alphas;
  for (const Graphic* graphic : graphics) alphas.push_back(graphic->Tint.A);
  popup->ShowCloseButtonsAfter(1).Forget();
  Drive("wait 0.1");
  popup->Show();
  // The time counts from the request and not from Show: this is 0.7 s into a wait of 1 s. The next
  // checks fall at 1.2 s, partway through the fade, and at 1.7 s, after it.
  Drive("wait 0.6");
  for (const Graphic* graphic : graphics) EXPECT_EQ(graphic->Tint.A, 0);
  EXPECT_FALSE(popup->CloseButtons[0]->Interactable);
  Drive("wait 0.5");
  // Takes the graphic with the highest alpha, because one that is transparent by design could not
  // show a half-done fade.
  const size_t opaque = std::ranges::max_element(alphas) - alphas.begin();
  ASSERT_GT(alphas[opaque], 0);
  EXPECT_GT(graphics[opaque]->Tint.A, 0);
  EXPECT_LT(graphics[opaque]->Tint.A, alphas[opaque]);
  Drive("wait 0.5");
  for (size_t index = 0; index < graphics.size(); ++index) EXPECT_EQ(graphics[index]->Tint.A, alphas[index]);
  EXPECT_TRUE(popup->CloseButtons[0]->Interactable);
}

TEST_F(PanelsTest, CloseButtonsFadeBackToTheAlphaOfEachOfTheirGraphics) {
  const auto popup = Load(BindInfoPanel());
  popup->Show();
  ASSERT_FALSE(popup->CloseButtons.empty());
  std::vector<Graphic*> graphics = popup->CloseButtons[0]->GetNode().GetComponentsInChildren<Graphic>();
  ASSERT_FALSE(graphics.empty());
  // An alpha other than 1 tells a fade back to the graphic's own value from a fade to full.
  graphics[0]->Tint = graphics[0]->Tint.WithAlpha(0.5f);
  popup->ShowCloseButtonsAfter(1, 0.5f).Forget();
  Drive("wait 0.5");
  EXPECT_EQ(graphics[0]->Tint.A, 0);
  Drive("wait 1.5");
  EXPECT_EQ(graphics[0]->Tint.A, 0.5f);
  EXPECT_TRUE(popup->CloseButtons[0]->Interactable);
}

TEST_F(PanelsTest, ATerminateWhileThePanelHidesIsAnErrorAndTheHideGoesOn) {
  const auto popup = Load(BindInfoPanel());
  popup->Show();
  Drive("wait 1");
  popup->Hide();
  ASSERT_EQ(popup->State().Value(), PanelState::Hiding);
  popup->Terminate();
  // Taking the errors out also checks that exactly one was logged. The state stays Hiding, so the
  // refused call did not disturb the hide.
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Panel state is hiding, and you are trying to terminate it.")));
  EXPECT_EQ(popup->State().Value(), PanelState::Hiding);
  Drive("wait 1");
  EXPECT_FALSE(popup);
}

TEST_F(PanelsTest, RebindingReplacesTheLoaderOfARunningContainer) {
  // The exit popup is bound in the app's container, the parent of the one resolved here. A path
  // with no asset makes the load fail, which shows that the new loader replaced the old.
  Container& app = *Resolve<Container>().Parent();
  RebindPanel<ExitPopup>(app, Utilities::AssetReference("templates/missing"), {.Id = Ids::ExitId});

  EXPECT_THAT([&] { Load(app.Resolve<IPanelOf<ExitPopup>>()); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("Failed to load panel")));
}

TEST_F(PanelsTest, OfflineErrorRetriesOnlyOnceTheNetworkIsBack) {
  const auto result = Load(Resolve<IPanelOf<ErrorPanel>>())->ShowAndWaitForResult(ErrorPanel::ErrorType::NoInternet);
  Drive("offline on\nwait 2\ntap Retry\nwait 1");
  // A tap on Retry while offline leaves the caller waiting, with the panel still up for the second
  // tap.
  EXPECT_FALSE(result.IsCompleted());

  Drive("offline off\nwait 2\ntap Retry\nwait 1");
  EXPECT_EQ(result.Result(), ErrorPanel::Result::Retry);
}

TEST_F(PanelsTest, SpinnerComesBackForACallerThatArrivesWhileItHides) {
  auto& spinner = Resolve<FullscreenSpinner>();
  Disposable first = spinner.ShowAsDisposable().Result();
  // The hide has to take time here, otherwise the spinner would be gone before the second caller
  // arrives and the overlap would not happen.
  Resolve<SystemView>().Spinner.GetPanel()->InstantHide = false;
  first.Dispose();
  Disposable second = spinner.ShowAsDisposable().Result();
  // Waits past the end of the first hide, to see that it does not take the spinner from its new
  // holder. The back key must not reach the exit popup behind it.
  Drive("wait 1\nkey escape\nwait 1");
  EXPECT_TRUE(Visible("SpinnerPanel"));
  EXPECT_FALSE(Visible("ExitPopup"));

  second.Dispose();
  Drive("until Play 1");
}

}  // namespace
}  // namespace Kelvane::Core
