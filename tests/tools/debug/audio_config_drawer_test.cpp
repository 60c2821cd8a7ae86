#include "tools/debug/configs/audio_config_drawer.hpp"

#include <algorithm>

#include "engine/host/screen.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

/// Draws the audio section in the debug menu's window, with one category and its sound open.
class AudioConfigDrawerTest : public SceneTest {
 protected:
  AudioConfigDrawerTest() { Screen::Resize({int(ImmediateGui::Width), 1400}); }
  ~AudioConfigDrawerTest() override { Screen::Resize(Screen::DefaultSize); }

  const GUITools::DrawnControl& Control(std::string_view label) {
    const auto& controls = GUITools::LastPassControls();
    const auto found = std::ranges::find(controls, label, &GUITools::DrawnControl::Label);
    if (found == controls.end()) throw std::runtime_error(std::string(label) + " is not drawn");
    return *found;
  }
};

TEST_F(AudioConfigDrawerTest, NestsTheSoundsUnderTheirCategory) {
  Utilities::Prefs folds("SoundConfig");
  folds.SetBool("Farm", true);
  folds.SetBool("Farm.Tap", true);
  Core::SoundTables tables{{{.Name = "Farm", .SoundNames = "Tap"}}};
  AudioConfigDrawer drawer(&tables);
  Core::AudioConfig config;
  const Disposable drawing = _scene.Root().GetOrAddComponent<ImmediateGui>().Add([&] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(folds, config);
  });
  RunFrames(3);

  // Fields are compared with fields and folds with folds, since a field's control starts after its label.
  EXPECT_LT(Control("Farm").Area.Min.x, Control("Tap").Area.Min.x);
  EXPECT_LT(Control("SingleMode").Area.Min.x, Control("PlayOneShot").Area.Min.x);
  EXPECT_LT(Control("UnusedAssetLifetimeSeconds").Area.Max.y, Control("Farm").Area.Min.y);
}

}  // namespace
}  // namespace Kelvane::Tools
