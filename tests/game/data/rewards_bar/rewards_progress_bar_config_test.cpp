#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"

#include <gtest/gtest.h>

#include "engine/describe/json.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view Shipped = R"({"ShowProgressBarAfter": 4, "ConfigData": {"ProgressBarStages": [
    {"ProgressBarTaskType": "AnimalsAmount", "StageTargetAmount": 40, "ChestColor": "blue",
     "StageRewards": [{"RewardType": "hint", "RewardAmount": 2}]}]}})";

/// A section read from the shipped document, then served `model` as its remote value.
RewardsProgressBarConfig Served(std::string_view model) {
  RewardsProgressBarConfig config;
  ReadJson(config, Shipped, JsonMode::Config);
  config.OnConfigLoaded();
  config.ConfigData = {};
  ReadJson(config.ConfigData, model, JsonMode::Config);
  config.OnConfigUpdated();
  return config;
}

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

TEST(RewardsProgressBarConfigTest, AServedModelKeepsTheDefaultsItLacksAndAnHourOutsideTheDayIsNoon) {
  constexpr std::string_view Stages =
      R"("ProgressBarStages": [{"StageTargetAmount": 10, "StageRewards": [{"RewardType": "shuffle", "RewardAmount": 1}]}])";
  const RewardsProgressBarConfig plain = Served(fmt::format("{{{}}}", Stages));
  EXPECT_EQ(plain.ConfigData.EventTime, 604800);
  EXPECT_EQ(plain.ConfigData.DayOfWeekToStartTimer, RewardsProgressBarWeekday::Friday);
  EXPECT_EQ(plain.ConfigData.TimeToStartTimerHours, 12);
  EXPECT_EQ(plain.ConfigData.ProgressBarStages[0].StageTargetAmount, 10);
  for (const int hour : {24, -1}) {
    const RewardsProgressBarConfig config =
        Served(fmt::format(R"({{"TimeToStartTimerHours": {}, "DayOfWeekToStartTimer": "Monday", {}}})", hour, Stages));
    EXPECT_EQ(config.ConfigData.TimeToStartTimerHours, 12) << hour;
    EXPECT_EQ(config.ConfigData.DayOfWeekToStartTimer, RewardsProgressBarWeekday::Monday);
  }
}

TEST(RewardsProgressBarConfigTest, OnlyACardRewardKeepsItsGenerator) {
  RewardsProgressBarStage stage;
  ReadJson(stage, R"({"StageTargetAmount": 10, "StageRewards": [
      {"RewardType": "collection_cards", "CollectionsGenerator": {"GeneratorId": "collection_generator_general", "Amount": 2}},
      {"RewardType": "hint", "RewardAmount": 1, "CollectionsGenerator": {"GeneratorId": "collection_generator_general"}}]})",
           JsonMode::Config);
  ASSERT_TRUE(stage.StageRewards[0].CollectionsGenerator);
  EXPECT_EQ(stage.StageRewards[0].CollectionsGenerator->Amount, 2);
  EXPECT_FALSE(stage.StageRewards[1].CollectionsGenerator);
  const Json written = Json::parse(WriteJson(stage, JsonMode::Config));
  EXPECT_TRUE(written["StageRewards"][0]["CollectionsGenerator"].is_object());
  EXPECT_FALSE(written["StageRewards"][1].contains("CollectionsGenerator") &&
               !written["StageRewards"][1]["CollectionsGenerator"].is_null());
}

}  // namespace
}  // namespace Kelvane::Zovavod
