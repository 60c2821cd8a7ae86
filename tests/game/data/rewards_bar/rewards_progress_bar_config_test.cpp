/*
 * Feeds served models to a RewardsProgressBarConfig and checks what is left of the shipped one
 * afterwards. The plain tests write the model into the section and call its hooks by hand, while
 * the remote fixture sends the same kind of text through RemoteConfigService. A model without
 * usable stages is refused whole, whereas a bad hour alone is replaced. The last test checks which
 * rewards keep a card generator when read and written.
 */
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"

#include <gtest/gtest.h>

#include "core/config/remote_config_service.hpp"
#include "engine/describe/json.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

// Its single stage has a target of 40, which none of the served models use, so a 40 in a result
// shows that the shipped model is back. It gives no EventTime, so the 604800 expected below is the
// model's own default.
constexpr std::string_view Shipped = R"({"ShowProgressBarAfter": 4, "ConfigData": {"ProgressBarStages": [
    {"ProgressBarTaskType": "AnimalsAmount", "StageTargetAmount": 40, "ChestColor": "blue",
     "StageRewards": [{"RewardType": "hint", "RewardAmount": 2}]}]}})";

/// A section read from the shipped document, then served `model` as its remote value.
RewardsProgressBarConfig Served(std::string_view model) {
  RewardsProgressBarConfig config;
  ReadJson(config, Shipped, JsonMode::Config);
  // Has to run while the section still holds the shipped model, since that is the one a refusal
  // returns to.
  config.OnConfigLoaded();
  // Emptied first so that fields the served model lacks fall to their defaults and do not linger
  // from the shipped model.
  config.ConfigData = {};
  ReadJson(config.ConfigData, model, JsonMode::Config);
  config.OnConfigUpdated();
  return config;
}

// The models have no stages, leave them out, have a stage without rewards, or have a target of 0
// or below; one bad stage after a good one is enough. The refusal covers the whole model: the one
// with only an EventTime of 3600 ends with 604800.
TEST(RewardsProgressBarConfigTest, AServedModelTheBarCannotRunIsRefusedForTheShippedOne) {
  for (const std::string_view model : {
           R"({"ProgressBarStages": []})",
           R"({"EventTime": 3600})",
           R"({"ProgressBarStages": [{"StageTargetAmount": 10, "StageRewards": []}]})",
           R"({"ProgressBarStages": [{"StageTargetAmount": 0, "StageRewards": [{"RewardType": "hint"}]}]})",
           R"({"ProgressBarStages": [{"StageTargetAmount": 10, "StageRewards": [{"RewardType": "hint"}]},
                                     {"StageTargetAmount": -5, "StageRewards": [{"RewardType": "hint"}]}]})",
       }) {
    const RewardsProgressBarConfig config = Served(model);
    ASSERT_EQ(config.ConfigData.ProgressBarStages.size(), 1) << model;
    EXPECT_EQ(config.ConfigData.ProgressBarStages[0].StageTargetAmount, 40) << model;
    EXPECT_EQ(config.ConfigData.EventTime, 604800) << model;
  }
}

// One valid stage is enough for a model to be taken. The missing timer fields then mean a week
// that opens on Friday at 12.
TEST(RewardsProgressBarConfigTest, AServedModelKeepsTheDefaultsItLacks) {
  const RewardsProgressBarConfig plain = Served(
      R"({"ProgressBarStages": [{"StageTargetAmount": 10, "StageRewards": [{"RewardType": "shuffle", "RewardAmount": 1}]}]})");
  EXPECT_EQ(plain.ConfigData.EventTime, 604800);
  EXPECT_EQ(plain.ConfigData.DayOfWeekToStartTimer, RewardsProgressBarWeekday::Friday);
  EXPECT_EQ(plain.ConfigData.TimeToStartTimerHours, 12);
  EXPECT_EQ(plain.ConfigData.ProgressBarStages[0].StageTargetAmount, 10);
}

class RewardsProgressBarRemoteTest : public SceneTest {
 protected:
  RewardsProgressBarRemoteTest() { TypeOf<RewardsProgressBarConfig>(); }

  /// The shipped section, then its "progress_bar_config" as the remote service serves it.
  RewardsProgressBarConfig Served(const std::string& model) {
    RewardsProgressBarConfig config;
    ReadJson(config, Shipped, JsonMode::Config);
    config.OnConfigLoaded();
    _remote.Values = {{"progress_bar_config", model}};
    // The task is not awaited and the config is returned right after, so the tests depend on the
    // load finishing within this call, as it does over the fake.
    Core::RemoteConfigService(&_remote, {&config}).Load().Forget();
    return config;
  }

  Core::FakeRemoteConfig _remote;
};

// Hours 24 and -1 both become 12 and 7 stays 7. Unlike a bad stage, a bad hour does not cost the
// model its Monday, its 3600 seconds or its stage, and no error is logged.
TEST_F(RewardsProgressBarRemoteTest, AServedHourOutsideTheDayIsNoonAndTheRestOfTheModelIsTaken) {
  for (const int hour : {24, -1, 7}) {
    SCOPED_TRACE(hour);
    const RewardsProgressBarConfig config = Served(fmt::format(
        R"({{"TimeToStartTimerHours": {}, "DayOfWeekToStartTimer": "Monday", "EventTime": 3600, "ProgressBarStages":
            [{{"StageTargetAmount": 10, "StageRewards": [{{"RewardType": "shuffle", "RewardAmount": 1}}]}}]}})",
        hour));
    EXPECT_EQ(config.ConfigData.TimeToStartTimerHours, hour == 7 ? 7 : 12);
    EXPECT_EQ(config.ConfigData.DayOfWeekToStartTimer, RewardsProgressBarWeekday::Monday);
    EXPECT_EQ(config.ConfigData.EventTime, 3600);
    ASSERT_EQ(config.ConfigData.ProgressBarStages.size(), 1);
    EXPECT_EQ(config.ConfigData.ProgressBarStages[0].StageTargetAmount, 10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

// Both rewards are given a generator in the text, but the one of type "hint" loses it on reading.
TEST(RewardsProgressBarConfigTest, OnlyACardRewardKeepsItsGenerator) {
  RewardsProgressBarStage stage;
  ReadJson(stage, R"({"StageTargetAmount": 10, "StageRewards": [
      {"RewardType": "collection_cards", "CollectionsGenerator": {"GeneratorId": "collection_generator_general", "Amount": 2}},
      {"RewardType": "hint", "RewardAmount": 1, "CollectionsGenerator": {"GeneratorId": "collection_generator_general"}}]})",
           JsonMode::Config);
  // Checked with an assertion because the next line dereferences it.
  ASSERT_TRUE(stage.StageRewards[0].CollectionsGenerator);
  EXPECT_EQ(stage.StageRewards[0].CollectionsGenerator->Amount, 2);
  EXPECT_FALSE(stage.StageRewards[1].CollectionsGenerator);
  const Json written = Json::parse(WriteJson(stage, JsonMode::Config));
  EXPECT_TRUE(written["StageRewards"][0]["CollectionsGenerator"].is_object());
  // The written reward may leave the key out or hold null there; both count as having no
  // generator.
  EXPECT_FALSE(written["StageRewards"][1].contains("CollectionsGenerator") &&
               !written["StageRewards"][1]["CollectionsGenerator"].is_null());
}

}  // namespace
}  // namespace Kelvane::Zovavod
