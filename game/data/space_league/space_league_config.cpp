/*
 * Describes the space league's configuration to the serializer, from the point counts down to the
 * prizes of each place. Two rules go beyond plain fields: a prize writes its card generator only
 * when it pays cards, and a leaderboard whose rounds have no length is refused while it is read.
 * Prizes are named by text, which LeaderboardBonusType turns into a bonus type.
 */
#include "game/data/space_league/space_league_config.hpp"

#include "core/profile/profile_section.hpp"
#include "engine/describe/json.hpp"
#include "engine/describe/write_condition.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {
namespace {

// Has to equal the Booster text of a card prize exactly; with any difference the generator would
// be left out when the prize is written.
constexpr std::string_view CardsReward = "collection_cards";

}  // namespace

void LeaderboardRewardModel::Describe(Type<LeaderboardRewardModel>& type) {
  type.Field("Booster", &LeaderboardRewardModel::Booster);
  type.Field("Weight", &LeaderboardRewardModel::Weight).Range(0, Core::MostSavedCount);
}

void LeaderboardRewardsPackModel::Describe(Type<LeaderboardRewardsPackModel>& type) {
  type.Field("RewardsCount", &LeaderboardRewardsPackModel::RewardsCount).Range(0, Core::MostSavedCount);
  type.Field("Rewards", &LeaderboardRewardsPackModel::Rewards);
}

void LeaderboardCollectionRewardModel::Describe(Type<LeaderboardCollectionRewardModel>& type) {
  type.Field("Booster", &LeaderboardCollectionRewardModel::Booster);
  type.Field("Count", &LeaderboardCollectionRewardModel::Count).Range(0, Core::MostSavedCount);
  // Written only for a card prize, the one kind that has a generator; a null one reads as none.
  const auto getGenerator = [](const LeaderboardCollectionRewardModel& reward) {
    // The record holds a plain generator; the optional is only the form in which the property
    // passes it, so that a null can be taken in.
    return std::optional(reward.CollectionsGenerator);
  };
  const auto setGenerator = [](LeaderboardCollectionRewardModel& reward,
                               std::optional<CollectionGeneratorData> generator) {
    // A null replaces whatever the record held with an empty id and the amount 0.
    reward.CollectionsGenerator = generator.value_or(CollectionGeneratorData{});
  };
  // The condition concerns writing alone: a generator given for another prize is still read into
  // the record. It gets an untyped pointer, so it may only be marked on a property of this type.
  type.Property("CollectionsGenerator", getGenerator, setGenerator).Mark(WriteCondition{[](const void* record) {
    return static_cast<const LeaderboardCollectionRewardModel*>(record)->Booster == CardsReward;
  }});
}

void LeaderboardItemModel::Describe(Type<LeaderboardItemModel>& type) {
  type.Field("Place", &LeaderboardItemModel::Place).Range(0, Core::MostSavedCount);
  type.Field("Points", &LeaderboardItemModel::Points).Range(0, Core::MostSavedCount);
  type.Field("HasChest", &LeaderboardItemModel::HasChest);
  type.Field("RewardsPacks", &LeaderboardItemModel::RewardsPacks);
  type.Field("CollectionRewards", &LeaderboardItemModel::CollectionRewards);
}

void LeaderboardConfigModel::Describe(Type<LeaderboardConfigModel>& type) {
  type.Field("EventTime", &LeaderboardConfigModel::EventTime).Range(0, Core::MostSavedCount);
  type.Field("Items", &LeaderboardConfigModel::Items);
  // Runs after the fields, so that the check sees the EventTime that was read.
  type.OnDeserialized(&LeaderboardConfigModel::RefuseRoundsWithoutTime);
}

// Needed beside the range, which includes 0: an EventTime of 0 throws, 1 passes.
void LeaderboardConfigModel::RefuseRoundsWithoutTime() {
  // A round shorter than a second would end at its first start, and each visit would pay the last place again.
  if (EventTime < 1) throw JsonError(fmt::format("EventTime {} is below 1 second", EventTime));
}

void SpaceLeagueConfig::Describe(Type<SpaceLeagueConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("IncreasePointsCount", &SpaceLeagueConfig::IncreasePointsCount);
  type.Field("DecreasePointsCount", &SpaceLeagueConfig::DecreasePointsCount);
  // Of the three fields only the leaderboard has a remote key, and it is served as one whole.
  type.Field("LeaderboardConfig", &SpaceLeagueConfig::LeaderboardConfig).Remote("leaderboard_config");
}

// Leaderboard prizes share the names of the other bonuses, so no second table has to be kept in
// step.
BonusType LeaderboardBonusType(std::string_view name) { return GetBonusType(name); }

}  // namespace Kelvane::Zovavod
