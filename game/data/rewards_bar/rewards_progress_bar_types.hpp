#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/describe/type_fwd.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

/// What a stage of the rewards bar counts. Every kind is counted as the won level's animals; the kind chooses the
/// stage's icon, its message and its flight.
enum class RewardsProgressBarTask {
  AnimalsAmount = 0,
  ChickensAmount = 1,
  CowsAmount = 2,
  DucksAmount = 3,
  HorsesAmount = 4,
  PigsAmount = 5,
  SheepAmount = 6,
  SimpleCollisionsAmount = 7,
  CollectedCartsAmount = 8,
  ElectricFenceCollisionsAmount = 9,
  CompletedLevelsAmount = 10,
};
void DescribeEnum(Enum<RewardsProgressBarTask>& values);

/// How the bar's show and hide move the home page's items below it.
enum class RewardsProgressBarBehaviour { Common = 0, EventStarted = 1, EventCompleted = 2 };
void DescribeEnum(Enum<RewardsProgressBarBehaviour>& values);

/// `Started` is only ever told to observers; the others are saved.
enum class RewardsProgressBarTimerState { Started = 0, Running = 1, Stopped = 2, Finished = 3 };
void DescribeEnum(Enum<RewardsProgressBarTimerState>& values);

enum class RewardsProgressBarTimerPanelState { Regular = 0, Caution = 1 };
void DescribeEnum(Enum<RewardsProgressBarTimerPanelState>& values);

/// Weekdays as the bar's schedule names them, Sunday first.
enum class RewardsProgressBarWeekday {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6
};
void DescribeEnum(Enum<RewardsProgressBarWeekday>& values);

namespace RewardsProgressBarConstants {
inline constexpr int64_t SECONDS_IN_DAY = 86400;
inline constexpr int DAYS_IN_WEEK = 7;
}  // namespace RewardsProgressBarConstants

/// One reward of a stage, by its reward name; a card reward names its generator.
struct ProgressBarStageReward {
  static void Describe(Type<ProgressBarStageReward>& type);

  std::string RewardType;
  /// Not read for card rewards, whose count comes from their generator.
  int RewardAmount = 0;
  /// Only for "collection_cards".
  std::optional<CollectionGeneratorData> CollectionsGenerator;

 private:
  void DropGeneratorOfOtherRewards();
};

/// A stage of the bar: what it counts, the amount that reaches it, what it pays and the colour of its chest.
struct RewardsProgressBarStage {
  static void Describe(Type<RewardsProgressBarStage>& type);

  RewardsProgressBarTask ProgressBarTaskType = RewardsProgressBarTask::AnimalsAmount;
  int StageTargetAmount = 0;
  std::vector<ProgressBarStageReward> StageRewards;
  std::string ChestColor;
};

/// The bar's weekly window and its stages.
struct RewardsProgressBarConfigModel {
  static void Describe(Type<RewardsProgressBarConfigModel>& type);

  RewardsProgressBarWeekday DayOfWeekToStartTimer = RewardsProgressBarWeekday::Friday;
  /// Local hour, minute and second 0; 0 to 23, as the section makes a served one.
  int TimeToStartTimerHours = 12;
  /// Seconds.
  int64_t EventTime = 604800;
  std::vector<RewardsProgressBarStage> ProgressBarStages;

  /// At least one stage, each with a reward and a target of at least 1.
  bool IsUsable() const;
};

}  // namespace Kelvane::Zovavod
