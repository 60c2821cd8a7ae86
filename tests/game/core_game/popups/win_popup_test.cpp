/*
 * Ends a level while its win popup is still hiding, and checks that nobody is left waiting on it.
 * The fixture slows the popup's hiding through its template, and the test starts two waits before
 * it taps Continue: one for the popup's result and one for the panel list to empty. Both must
 * finish although the popup is destroyed early.
 */
#include "game/core_game/popups/win_popup.hpp"

#include "core/panels/panel_helper.hpp"
#include "engine/async/waits.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A win popup that takes two seconds to hide, so that its continue ends the level while it is still hiding.
class WinPopupTest : public LevelTest {
 protected:
  WinPopupTest() {
    _installers.push_back([](Container&) {
      constexpr std::string_view name = "templates/popups/win.json", component = R"("WinPopup": {)";
      std::string document = Assets::Current().ReadFile(name);
      // A document that already has a hide config is left alone, so a repeated install does not
      // insert the animator twice.
      if (document.find("_hideConfig") != std::string::npos) return;
      document.insert(document.find(component) + component.size(),
                      R"("_animators": [{ "_animator": "#", "_hideConfig": { "_delay": 2 } }],)");
      Assets::Current().Provide(std::string(name), document);
    });
  }

  // The Ref turns false once the popup is destroyed, which a raw pointer could not tell.
  Ref<WinPopup> ShownPopup() {
    for (const Ref<Core::Panel>& panel : Resolve<Core::PanelHelper>().Panels()) {
      if (auto* popup = dynamic_cast<WinPopup*>(panel.Get())) return Ref<WinPopup>(*popup);
    }
    return {};
  }
};

TEST_F(WinPopupTest, TheLevelThatEndsUnderItsHidingPopupAnswersDestroysAndForgetsIt) {
  OpenSixPairs();
  Drive("play\nuntil WinPopup/Continue\nwait 1");
  const Ref<WinPopup> popup = ShownPopup();
  ASSERT_TRUE(popup);
  const auto& panels = Resolve<Core::PanelHelper>().Panels();
  const Task<PopupResult<WinResult>> result = popup->ShowAndWaitForResult();
  // As the farm's navigation does before it acts.
  const Task<> nothingOpen = WaitUntil([&panels] { return panels.Count() == 0; });

  Drive("tap WinPopup/Continue");
  Core::PanelState lastSeen = Core::PanelState::Show;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The state is read while the popup lives, so the last value kept is the one it was
        // destroyed in.
        if (popup) lastSeen = popup->State().Value();
        return World::Current().ActiveScene().Name() == "Meta";
      },
      10));
  // This is the test's premise: had the popup finished hiding, the checks below would pass without
  // trying the case.
  ASSERT_EQ(lastSeen, Core::PanelState::Hiding) << "the level ended after its popup had hidden";

  EXPECT_FALSE(popup);
  EXPECT_FALSE(ShownPopup());
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.Result().Result, WinResult::Continue);
  EXPECT_TRUE(RunUntil([&] { return nothingOpen.IsCompleted(); }, 10));
}

}  // namespace
}  // namespace Kelvane::Zovavod
