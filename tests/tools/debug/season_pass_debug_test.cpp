/*
 * Draws the config editors of the game's and the framework's pass sections in one window and
 * checks that drawing alone changes neither. Both editors are reached through their common
 * interface, pass after pass, and any edit they report is remembered in a flag. The sections are
 * also compared as JSON before and after, which would show a change that no editor reported.
 */
#include "engine/host/screen.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/configs/zovavod_pass_config_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;

/// The editors of the two pass sections on one page.
class PassConfigDrawersTest : public SceneTest {
 protected:
  PassConfigDrawersTest() { Screen::Resize({int(ImmediateGui::Width), 900}); }
  ~PassConfigDrawersTest() override { Screen::Resize(Screen::DefaultSize); }

  ZovavodPassConfig _game;
  Core::BattlePassConfig _framework;
  ZovavodPassConfigDrawer _gameDrawer;
  BattlePassConfigDrawer _frameworkDrawer;
  Utilities::Prefs _prefs{"test"};
  bool _edited = false;
  // Stands last because its lambda uses the sections, drawers, prefs and flag above; it is
  // released before them.
  Disposable _drawing = _scene.Root().AddComponent<ImmediateGui>().Add([this] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    for (auto [drawer, section] : {std::pair<IConfigSectionDrawer*, Core::ConfigSection*>{&_gameDrawer, &_game},
                                   {&_frameworkDrawer, &_framework}}) {
      EXPECT_TRUE(drawer->Draws(*section));
      // The flag gathers over all passes, and the drawer is called even when the flag is already
      // set, so both editors are drawn each time.
      _edited |= drawer->DrawInternal(_prefs, *section);
    }
  });
};

TEST_F(PassConfigDrawersTest, DrawEveryAccrualEntryAndHeaderWithoutChangingThem) {
  using enum ZovavodPassHorseshoeAccrualMode;
  // One entry names its complexity and the other leaves it at the default, so both forms pass
  // through the editor.
  _game.ZovavodPassHorseshoeAccrual = {{Meta, ZovavodPassHorseshoeAccrualComplexity::Hard, 4}, {Space, {}, 3}};
  _game.BubbleSetup = {.Show = true, .TimeFromSec = 1, .TimeToSec = 5};
  _framework.Headers = {{"header_default", Utilities::AssetReference("templates/battle_pass/headers/header_default")},
                        {"header_winter", {}}};
  const std::string before = WriteJson(_game, JsonMode::Config) + WriteJson(_framework, JsonMode::Config);
  // An editor must turn down a section of another type, even though both arrive as the same base
  // class.
  EXPECT_FALSE(_gameDrawer.Draws(_framework));
  RunFrames(3);
  EXPECT_FALSE(_edited);
  EXPECT_EQ(WriteJson(_game, JsonMode::Config) + WriteJson(_framework, JsonMode::Config), before);
}

}  // namespace
}  // namespace Kelvane::Tools
