/*
 * Runs the drawer inside real frames and checks what it does to the configuration. The fixture
 * hangs a callback on an immediate-mode GUI in the scene, and each drawn pass calls the drawer
 * with the same preferences and configuration. A test fills the configuration, lets frames run or
 * presses a control by its label, then reads the configuration and the edited flag back.
 */
#include "tools/debug/configs/analytics_config_drawer.hpp"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

using testing::ElementsAre;
using EventData = Core::AnalyticsDriverConfig::EventData;

/// The analytics section on the debug menu's window, with the Firebase driver open.
class AnalyticsConfigDrawerTest : public SceneTest {
 protected:
  // The fold is opened in the preferences before the first pass, so the driver's controls are
  // there from the start.
  AnalyticsConfigDrawerTest() {
    Screen::Resize({int(ImmediateGui::Width), 1400});
    _prefs.SetBool("AnalyticsConfigDrawer.Firebase", true);
  }
  // The screen's size and the input are shared by the whole process, so both are put back for the
  // tests that follow.
  ~AnalyticsConfigDrawerTest() override {
    Screen::Resize(Screen::DefaultSize);
    Input::Reset();
  }

  /// Draws a few passes, then presses and lets go in the middle of the first control of that label.
  void Click(std::string_view label) {
    RunFrames(3);
    const auto& controls = GUITools::LastPassControls();
    const auto found = std::ranges::find(controls, label, &GUITools::DrawnControl::Label);
    ASSERT_NE(found, controls.end()) << label << " is not drawn";
    const Rect area = found->Area;
    // Drawn areas count y downwards and pointer events count it upwards, so y is turned over: on a
    // screen 1400 high, a control from 100 to 120 is pressed at 1400 - 110 = 1290.
    const Vec2 point{(area.Min.x + area.Max.x) / 2, float(Screen::Size().y) - (area.Min.y + area.Max.y) / 2};
    // Each phase gets frames of its own, so the GUI draws between the press and the release
    // instead of getting both at once.
    for (const auto phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up}) {
      Input::Record(PointerEvent{phase, point});
      RunFrames();
      Input::BeginFrame();
    }
  }

  Core::EventSchema _levelCompleted{"level_completed", {"level", "time"}};
  AnalyticsConfigDrawer _drawer{{&_levelCompleted}};
  Core::AnalyticsConfig _config;
  Utilities::Prefs _prefs{"test"};
  bool _edited = false;
  // Declared last and so destroyed first, since the callback uses the members above it.
  Disposable _drawing = _scene.Root().AddComponent<ImmediateGui>().Add([this] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    // The flag gathers over passes: one that reports an edit is not forgotten when the next
    // reports none.
    _edited |= _drawer.DrawInternal(_prefs, _config);
  });
};

TEST_F(AnalyticsConfigDrawerTest, TheSupportedPropertiesLoseAnEntryToItsMinusAndGainAnEmptyOneFromThePlus) {
  _config.FirebaseDriverData.Properties = {"game_mode", "level"};
  // The first minus belongs to the first entry, so "game_mode" goes and "level" stays.
  Click("-");
  EXPECT_THAT(_config.FirebaseDriverData.Properties, ElementsAre("level"));
  EXPECT_TRUE(_edited);
  Click("+");
  EXPECT_THAT(_config.FirebaseDriverData.Properties, ElementsAre("level", ""));
  EXPECT_THAT(_config.TovrikDriverData.Properties, testing::IsEmpty()) << "a closed driver is left alone";
}

TEST_F(AnalyticsConfigDrawerTest, OpeningThePageDropsEntriesOfUnknownEventsAndEntriesThatDisableNothing) {
  // The first entry names an event without a schema, the second disables nothing, and the third
  // disables "time", which the schema lists. So one entry of three is left.
  _config.FirebaseDriverData.EventsData = {{.Name = "gone", .FullyDisabled = true},
                                           {.Name = "level_completed"},
                                           {.Name = "level_completed", .DisabledParams = {"time"}}};
  _config.TovrikDriverData.EventsData = {{.Name = "gone", .FullyDisabled = true}};
  RunFrames(3);
  EXPECT_THAT(_config.FirebaseDriverData.EventsData,
              ElementsAre(testing::Field(&EventData::DisabledParams, ElementsAre("time"))));
  EXPECT_THAT(_config.TovrikDriverData.EventsData, testing::IsEmpty()) << "a closed driver is pruned too";
  EXPECT_FALSE(_edited) << "nothing that the drivers do has changed";
}

}  // namespace
}  // namespace Kelvane::Tools
