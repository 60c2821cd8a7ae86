#include "core/haptics/vibration_service.hpp"

#include "core/profile/common_profile.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using VibrationTest = HostTest;

TEST_F(VibrationTest, PlaysOnlyWhileThePlayerAllowsIt) {
  CommonProfile profile;
  VibrationService vibrations(profile);
  vibrations.Load().Forget();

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
  EXPECT_EQ(played[1].second, RoundToInt(vibrations.GetDuration(HapticType::Warning)));
}

}  // namespace
}  // namespace Kelvane::Core
