#include "game/data/levels/balance_config.hpp"

#include "core/config/remote_config_service.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BalanceConfigTest : public SceneTest {
 protected:
  BalanceConfigTest() { TypeOf<BalanceConfig>(); }

  BalanceConfig _config;
  Core::FakeRemoteConfig _remote;
};

// A tunable that stops the animals, freezes them in the fence or takes all the time away would spoil every level.
TEST_F(BalanceConfigTest, ARemoteTunableThatWouldSpoilTheLevelsKeepsItsValue) {
  struct Case {
    std::string Id;
    Scalar Value;
    float BalanceConfig::* Field;
    float Expected;
  };
  for (const auto& [id, value, field, expected] : std::vector<Case>{
           {"animalSpeed", 0.0, &BalanceConfig::AnimalSpeed, 5},
           {"animalSpeed", -5.0, &BalanceConfig::AnimalSpeed, 5},
           {"animalSpeed", 8.0, &BalanceConfig::AnimalSpeed, 8},
           {"electric_shock_duration", 1e9, &BalanceConfig::ElectricShockDuration, 10},
           {"electric_shock_duration", 3.0, &BalanceConfig::ElectricShockDuration, 3},
           {"reviveTime", -1.0, &BalanceConfig::ReviveTime, 10},
       }) {
    SCOPED_TRACE(id + " " + std::to_string(std::get<double>(value)));
    _config = BalanceConfig();
    _remote.Values = {{id, value}};
    Core::RemoteConfigService(&_remote, {&_config}).Load().Forget();
    EXPECT_EQ(_config.*field, expected);
    const auto errors = TakeErrors();
    if (expected == std::get<double>(value)) {
      EXPECT_THAT(errors, IsEmpty());
    } else {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("is outside")));
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
