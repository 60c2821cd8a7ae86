/*
 * Checks that haptics play only while the profile allows them, both through the service and from a
 * click on a button. The service stands between the profile's setting and the host's haptics
 * library, and what was really played is read from the "haptics" journal.
 */
#include "core/haptics/vibration_service.hpp"

#include "core/haptics/haptic_invoker.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/di/container.hpp"
#include "engine/ui/controls/button.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using VibrationTest = HostTest;

TEST_F(VibrationTest, PlaysOnlyWhileThePlayerAllowsIt) {
  CommonProfile profile;
  VibrationService vibrations(profile);
  vibrations.Load().Forget();

  // Of the four calls two must leave a line: this one and the last. The second falls while
  // vibrations are off, and the third asks for None, which plays nothing even when they are on.
  vibrations.Vibrate(HapticType::SoftImpact, 1000);
  profile.Vibrations.Set(false);
  vibrations.PerformHaptic(HapticType::Success);
  profile.Vibrations.Set(true);
  vibrations.Vibrate(HapticType::None);
  vibrations.PerformHaptic(HapticType::Warning);

  std::vector<std::pair<std::string, int>> played;
  for (const auto& line : ReadJournal("haptics")) played.emplace_back(line["preset"], line["ms"]);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], std::pair(std::string("SoftImpact"), 1000));
  EXPECT_EQ(played[1].first, "Warning");
  // PerformHaptic is given no length, so the line must hold the type's own duration, rounded to
  // whole milliseconds.
  EXPECT_EQ(played[1].second, RoundToInt(vibrations.GetDuration(HapticType::Warning)));
}

TEST_F(VibrationTest, WritingEnabledKeepsItAndSwitchesTheLibraryWithIt) {
  CommonProfile profile;
  VibrationService vibrations(profile);
  vibrations.Load().Forget();
  ASSERT_TRUE(vibrations.Enabled());

  vibrations.SetEnabled(false);
  EXPECT_FALSE(vibrations.Enabled());
  // Goes to the library directly, past the service's own check, so the missing line proves that
  // the library itself was switched off.
  _host.Haptics().Play(HapticPreset::Success, 0.1f);
  vibrations.SetEnabled(true);
  EXPECT_TRUE(vibrations.Enabled());
  _host.Haptics().Play(HapticPreset::Warning, 0.1f);

  const auto played = ReadJournal("haptics");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]["preset"], "Warning");
}

// The service is bound in the container, from which Inject supplies it to the elements that the
// tests build.
class HapticTest : public SceneTest {
 protected:
  HapticTest() {
    _world.Registry().Add<Button, Haptic>();
    _vibrations.Load().Forget();
    _container.BindInstance(_vibrations);
  }

  CommonProfile _profile;
  VibrationService _vibrations{_profile};
  Container _container;
};

TEST_F(HapticTest, TheOlderElementPlaysAtEachClickAndRefusesToStartWithoutAType) {
  Node& node = Build(R"({"name": "Buy", "components": {"Button": {}, "Haptic": {"_type": "Warning"}}})");
  node.Inject(_container);
  _container.Start();
  RunFrames();
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("ButtonHapticInvoker")));
  node.RequireComponent<Button>().OnPointerClick({});
  const auto played = ReadJournal("haptics");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]["preset"], "Warning");

  Build(R"({"name": "Silent", "components": {"Button": {}, "Haptic": {"_type": "None"}}})").Inject(_container);
  RunFrames();
  // Drops the warnings of this second element, so that only its error is left to check.
  TakeWarnings();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("You have to set haptic type")));
}

}  // namespace
}  // namespace Kelvane::Core
