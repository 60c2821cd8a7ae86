/*
 * Describes the plain records that the league's progress is built from: the drawn board, the
 * round's timer and the prize in payment. The descriptions nest, as a board lists rows and a row
 * lists rewards. Counts, places, points and times all have ranges that begin at 0.
 */
#include "game/data/space_league/space_league_records.hpp"

#include "core/profile/profile_section.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/type.hpp"
#include "engine/describe/write_condition.hpp"

namespace Kelvane::Zovavod {
void LeaderboardRewardData::Describe(Type<LeaderboardRewardData>& type) {
  type.Field("Booster", &LeaderboardRewardData::Booster);
  type.Field("Count", &LeaderboardRewardData::Count).Range(0, Core::MostSavedCount);
  // The condition looks at the whole record being written: a generator is written only when the
  // reward is cards, so one left on another kind of reward stays out of the save. It receives an
  // untyped pointer, and its cast is right only for a field of this type.
  type.Field("CollectionsGenerator", &LeaderboardRewardData::CollectionsGenerator)
      .Mark(WriteCondition{[](const void* record) {
        return static_cast<const LeaderboardRewardData*>(record)->Booster == BonusType::CollectionCards;
      }});
}

void LeaderboardItemData::Describe(Type<LeaderboardItemData>& type) {
  type.Field("Place", &LeaderboardItemData::Place).Range(0, Core::MostSavedCount);
  type.Field("Points", &LeaderboardItemData::Points).Range(0, Core::MostSavedCount);
  type.Field("HasChest", &LeaderboardItemData::HasChest);
  type.Field("Rewards", &LeaderboardItemData::Rewards);
}

void LeaderboardData::Describe(Type<LeaderboardData>& type) {
  type.Field("EventTime", &LeaderboardData::EventTime).Range(0, Core::MostSavedCount);
  type.Field("Items", &LeaderboardData::Items);
}

void SpaceLeagueTimerSaveData::Describe(Type<SpaceLeagueTimerSaveData>& type) {
  type.Field("State", &SpaceLeagueTimerSaveData::State);
  type.Field("ExpireUnixTime", &SpaceLeagueTimerSaveData::ExpireUnixTime).Range(0, Core::LatestSavedTime);
  type.Field("RoundSeconds", &SpaceLeagueTimerSaveData::RoundSeconds).Range(0, Core::LatestSavedTime);
}

void UnsettledLeaguePrize::Describe(Type<UnsettledLeaguePrize>& type) {
  type.Field("Round", &UnsettledLeaguePrize::Round).Range(0, Core::MostSavedCount);
  type.Field("IsExit", &UnsettledLeaguePrize::IsExit);
  type.Field("Prize", &UnsettledLeaguePrize::Prize);
}

}  // namespace Kelvane::Zovavod
