/*
 * Serves one remote value at a time to a MetaConfig, through a RemoteConfigService over a fake
 * remote, and checks that a value out of range leaves the old one in place and logs a single
 * error.
 */
#include "game/data/meta/meta_config.hpp"

#include "core/config/remote_config_service.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MetaConfigTest : public SceneTest {
 protected:
  MetaConfigTest() { TypeOf<MetaConfig>(); }

  MetaConfig _config;
  Core::FakeRemoteConfig _remote;
};

// A glow that never comes, or a wild card that takes a million tokens, is a slip in a remote value.
TEST_F(MetaConfigTest, ARemoteValueThatTheFarmCannotBePlayedWithKeepsTheOneThereWas) {
  struct Case {
    std::string Id;
    Scalar Value;
    Scalar Expected;
  };
  for (const auto& [id, value, expected] : std::vector<Case>{
           {"mainscreen_for_level_animation", 1e9, 3.0},
           {"mainscreen_for_level_animation", -1.0, 3.0},
           {"mainscreen_for_level_animation", 5.0, 5.0},
           {"progressbar_wildcard_count", int64_t{1000000}, int64_t{20}},
           {"progressbar_wildcard_count", int64_t{30}, int64_t{30}},
       }) {
    SCOPED_TRACE(id);
    // Starts each case from a fresh config, since a value accepted earlier would otherwise be the
    // one that a refusal keeps.
    _config = MetaConfig();
    // Set before OnConfigLoaded so that 20 is the count already there: 1000000 is refused and
    // leaves 20, while 30 is taken.
    _config.ProgressbarWildCardCount = 20;
    _config.OnConfigLoaded();
    _remote.Values = {{id, value}};
    Core::RemoteConfigService(&_remote, {&_config}).Load().Forget();
    // std::get throws for a type the Scalar does not hold, so the count is read as int64_t and the
    // delay as double.
    if (id == "progressbar_wildcard_count") {
      EXPECT_EQ(_config.ProgressbarWildCardCount, std::get<int64_t>(expected));
    } else {
      EXPECT_EQ(_config.LevelButtonAnimationDelay, std::get<double>(expected));
    }
    const auto errors = TakeErrors();
    // An expected value equal to the served one means it was accepted, and then nothing may be
    // logged.
    if (expected == value) {
      EXPECT_THAT(errors, IsEmpty());
    } else {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("is outside")));
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
