#pragma once

#include "core/profile/profile_section.hpp"
#include "game/data/space_league/space_league_records.hpp"

namespace Kelvane::Zovavod {

/// What is saved of the space league, the endless mode that follows the campaign.
class SpaceLeagueProgress final : public Core::ProfileSection {
 public:
  static void Describe(Type<SpaceLeagueProgress>& type);

  ReactiveProperty<bool> IsSpaceModeOn;
  std::optional<LeaderboardData> CachedLeaderboardConfig;
  std::optional<SpaceLeagueTimerSaveData> CurrentTimerData;
  /// The player's place when it was last looked at.
  std::optional<int> LastLeaderboardPlace;
  /// How often the place has changed since the board was last opened.
  ReactiveProperty<int> MissedLeaderboardEvents;
  bool NewLocationsPopupShowed = false;
  /// A claimed prize whose payment the wallet's save may not hold yet.
  std::optional<UnsettledLeaguePrize> UnsettledPrize;
};

}  // namespace Kelvane::Zovavod
