/*
 * Sends values from a fake remote source through RemoteConfigService into a BalanceConfig and
 * checks which of them are taken. The first test covers single numbers, the second whole records
 * given as JSON text. A case starts from a default config, loads, compares the fields and then
 * looks at the logged errors, since a refusal must both keep the old value and be reported.
 */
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
  // Field is a pointer to member, so one loop can compare whichever float the remote id is meant
  // to fill.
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
           // Sound values that no Part bounds: only the absurd are refused.
           {"reviveTime", 90.0, &BalanceConfig::ReviveTime, 90},
           {"tutorialWindowMinTime", 90.0, &BalanceConfig::WindowMinTime, 90},
           {"tutorialHandIdleTime", 900.0, &BalanceConfig::HandIdleTime, 900},
           {"tutorialWindowMinTime", 1e7, &BalanceConfig::WindowMinTime, 2},
           {"animalSpeed", 60.0, &BalanceConfig::AnimalSpeed, 60},
       }) {
    SCOPED_TRACE(id + " " + std::to_string(std::get<double>(value)));
    _config = BalanceConfig();
    _remote.Values = {{id, value}};
    // The result is checked on the next line, so with the fake source the load has to be finished
    // when this returns.
    Core::RemoteConfigService(&_remote, {&_config}).Load().Forget();
    EXPECT_EQ(_config.*field, expected);
    const auto errors = TakeErrors();
    // Expected equal to the sent number marks an accepted case: 8 sent and 8 expected must log
    // nothing. For 0 sent and 5 expected, one error must follow. A refused case therefore needs an
    // expected value that differs from the one sent.
    if (expected == std::get<double>(value)) {
      EXPECT_THAT(errors, IsEmpty());
    } else {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("is outside")));
    }
  }
}

// A record comes whole, with its own defaults for what it leaves out; one with a number out of range is refused.
TEST_F(BalanceConfigTest, ARemoteRecordReplacesTheOneThereWasUnlessANumberOfItIsOutOfRange) {
  struct Case {
    std::string Document;
    int LevelLimit;
    int Time;
    int DailyLimit;
  };
  for (const auto& [document, levelLimit, time, dailyLimit] : std::vector<Case>{
           {R"({"level_limit": 5})", 5, 60, 2},
           {R"({"level_limit": -3})", 3, 1, 7},
           {R"({"level_limit": 1000000})", 3, 1, 7},
       }) {
    SCOPED_TRACE(document);
    _config = BalanceConfig();
    _config.RevivesByRewardLimited.LevelLimit = 3;
    _config.ComebackLocal = {.Time = 1, .DailyLimit = 7};
    // The limit 3 set above doubles as the sign of a refusal, so a sound case must not send 3
    // itself.
    const bool isSound = levelLimit != 3;
    // The sound record leaves out the daily limit and gets the default 2, not the 7 that was
    // there. The bad one carries a valid daily limit of 4 beside its time of -5, and 7 must stay,
    // which shows that no part of a refused record is taken.
    _remote.Values = {{"revives_by_reward_limited", document},
                      {"comeback_local", isSound ? R"({"time": 60})" : R"({"time": -5, "daily_limit": 4})"}};
    Core::RemoteConfigService(&_remote, {&_config}).Load().Forget();
    EXPECT_EQ(_config.RevivesByRewardLimited.LevelLimit, levelLimit);
    EXPECT_EQ(_config.ComebackLocal.Time, time);
    EXPECT_EQ(_config.ComebackLocal.DailyLimit, dailyLimit);
    const auto errors = TakeErrors();
    if (isSound) {
      EXPECT_THAT(errors, IsEmpty());
    } else {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("(ComebackLocal)"), HasSubstr("(RevivesByRewardLimited)")));
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
