/*
 * Loads remote numbers over a fresh boosters config and checks which of them are accepted. Each
 * row sends one value through the fake remote source, then reads the field through a member
 * pointer and looks at the logged errors.
 */
#include "game/data/boosters/boosters_config.hpp"

#include "core/config/remote_config_service.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BoostersConfigTest : public SceneTest {
 protected:
  BoostersConfigTest() { TypeOf<BoostersConfig>(); }

  BoostersConfig _config;
  Core::FakeRemoteConfig _remote;
};

// A clock that takes time away, or a lamp offered past the end of the night, is no booster.
TEST_F(BoostersConfigTest, ARemoteNumberThatWouldSpoilABoosterKeepsItsValue) {
  struct Case {
    std::string Id;
    int64_t Value;
    int BoostersConfig::* Field;
    int Expected;
  };
  for (const auto& [id, value, field, expected] : std::vector<Case>{
           {"clock_time_added", -100, &BoostersConfig::ClockTimeAddPercent, 25},
           {"clock_time_added", 50, &BoostersConfig::ClockTimeAddPercent, 50},
           {"lamp_lto_darkness", 150, &BoostersConfig::DarknessPercentToShowLamp, 20},
           {"default_hint_count", 1'000'000'000, &BoostersConfig::DefaultHints, 2},
       }) {
    SCOPED_TRACE(id + " " + std::to_string(value));
    // Starting again from the defaults keeps an accepted value, such as the 50, from reaching the
    // next row.
    _config = BoostersConfig();
    _remote.Values = {{id, value}};
    Core::RemoteConfigService(&_remote, {&_config}).Load().Forget();
    EXPECT_EQ(_config.*field, expected);
    // Equality marks the accepted row: 50 is taken silently, while each refused value leaves the
    // default and logs exactly one error.
    if (expected == value) {
      EXPECT_THAT(TakeErrors(), IsEmpty());
    } else {
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is outside")));
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
