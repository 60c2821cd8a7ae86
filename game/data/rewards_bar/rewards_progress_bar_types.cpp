/*
 * Describes the rewards bar's records and enums to the serializer and decides whether a configured
 * model can run. Single fields carry their ranges, and rules that span several fields stand in
 * methods. Dropping a needless generator happens by itself after a reward is read, while IsUsable
 * has to be called, as RewardsProgressBarConfig does when a served model arrives.
 */
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

#include <algorithm>

#include "core/profile/profile_section.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view CardsRewardName = "collection_cards";

}  // namespace

// Stages give their task by these texts, so a changed text no longer matches a configuration that
// uses the old one.
void DescribeEnum(Enum<RewardsProgressBarTask>& values) {
  using enum RewardsProgressBarTask;
  values.Add(AnimalsAmount, "AnimalsAmount")
      .Add(ChickensAmount, "ChickensAmount")
      .Add(CowsAmount, "CowsAmount")
      .Add(DucksAmount, "DucksAmount")
      .Add(HorsesAmount, "HorsesAmount")
      .Add(PigsAmount, "PigsAmount")
      .Add(SheepAmount, "SheepAmount")
      .Add(SimpleCollisionsAmount, "SimpleCollisionsAmount")
      .Add(CollectedCartsAmount, "CollectedCartsAmount")
      .Add(ElectricFenceCollisionsAmount, "ElectricFenceCollisionsAmount")
      .Add(CompletedLevelsAmount, "CompletedLevelsAmount");
}

void DescribeEnum(Enum<RewardsProgressBarBehaviour>& values) {
  using enum RewardsProgressBarBehaviour;
  values.Add(Common, "Common").Add(EventStarted, "EventStarted").Add(EventCompleted, "EventCompleted");
}

void DescribeEnum(Enum<RewardsProgressBarTimerState>& values) {
  using enum RewardsProgressBarTimerState;
  values.Add(Started, "Started").Add(Running, "Running").Add(Stopped, "Stopped").Add(Finished, "Finished");
}

void DescribeEnum(Enum<RewardsProgressBarTimerPanelState>& values) {
  using enum RewardsProgressBarTimerPanelState;
  values.Add(Regular, "Regular").Add(Caution, "Caution");
}

// ComputeRewardsProgressBarWindow subtracts a weekday number that counts Sunday as 0 from these
// values, so their numbers matter as much as their texts.
void DescribeEnum(Enum<RewardsProgressBarWeekday>& values) {
  using enum RewardsProgressBarWeekday;
  values.Add(Sunday, "Sunday")
      .Add(Monday, "Monday")
      .Add(Tuesday, "Tuesday")
      .Add(Wednesday, "Wednesday")
      .Add(Thursday, "Thursday")
      .Add(Friday, "Friday")
      .Add(Saturday, "Saturday");
}

void ProgressBarStageReward::Describe(Type<ProgressBarStageReward>& type) {
  type.Field("RewardType", &ProgressBarStageReward::RewardType);
  type.Field("RewardAmount", &ProgressBarStageReward::RewardAmount).Range(0, Core::MostSavedCount);
  type.Field("CollectionsGenerator", &ProgressBarStageReward::CollectionsGenerator);
  // Runs once the reward's fields are read, so the generator may come before or after the reward
  // type.
  type.OnDeserialized(&ProgressBarStageReward::DropGeneratorOfOtherRewards);
}

// The name is compared exactly: "collection_cards" keeps its generator, while "hint" or
// "Collection_Cards" loses it.
void ProgressBarStageReward::DropGeneratorOfOtherRewards() {
  // Only a card reward carries its generator, in memory as in what is written back.
  if (RewardType != CardsRewardName) CollectionsGenerator.reset();
}

void RewardsProgressBarStage::Describe(Type<RewardsProgressBarStage>& type) {
  type.Field("ProgressBarTaskType", &RewardsProgressBarStage::ProgressBarTaskType).ByName();
  // A target of 0 lies within this range; IsUsable is what refuses it.
  type.Field("StageTargetAmount", &RewardsProgressBarStage::StageTargetAmount).Range(0, Core::MostSavedCount);
  type.Field("StageRewards", &RewardsProgressBarStage::StageRewards);
  // Kept as text, so an unknown colour is no error here, and IsUsable does not look at it.
  type.Field("ChestColor", &RewardsProgressBarStage::ChestColor);
}

void RewardsProgressBarConfigModel::Describe(Type<RewardsProgressBarConfigModel>& type) {
  type.Field("DayOfWeekToStartTimer", &RewardsProgressBarConfigModel::DayOfWeekToStartTimer).ByName();
  // A served model with an hour outside the day is taken, with the hour 12.
  type.Field("TimeToStartTimerHours", &RewardsProgressBarConfigModel::TimeToStartTimerHours).Range(0, 23, 12);
  // 0 is within the range and means that no window ever runs, since the schedule never finds a
  // second left in it.
  type.Field("EventTime", &RewardsProgressBarConfigModel::EventTime).Range(0, Core::MostSavedCount);
  type.Field("ProgressBarStages", &RewardsProgressBarConfigModel::ProgressBarStages);
}

bool RewardsProgressBarConfigModel::IsUsable() const {
  // all_of holds for an empty list, so emptiness needs its own test. One bad stage fails the whole
  // model: targets 10 and 0 make it unusable.
  return !ProgressBarStages.empty() && std::ranges::all_of(ProgressBarStages, [](const RewardsProgressBarStage& stage) {
    return stage.StageTargetAmount >= 1 && !stage.StageRewards.empty();
  });
}

}  // namespace Kelvane::Zovavod
