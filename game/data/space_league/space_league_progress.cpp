/*
 * Describes the saved fields of the league's progress by name, with bounds on the two counts, so
 * that the board, the timer and a prize in payment lie in one section.
 */
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {

void SpaceLeagueProgress::Describe(Type<SpaceLeagueProgress>& type) {
  type.Bases<ProfileSection>();
  type.Field("IsSpaceModeOn", &SpaceLeagueProgress::IsSpaceModeOn);
  type.Field("CachedLeaderboardConfig", &SpaceLeagueProgress::CachedLeaderboardConfig);
  type.Field("CurrentTimerData", &SpaceLeagueProgress::CurrentTimerData);
  // An empty value means that no place was noted yet, which differs from a saved 0.
  type.Field("LastLeaderboardPlace", &SpaceLeagueProgress::LastLeaderboardPlace).Range(0, Core::MostSavedCount);
  type.Field("MissedLeaderboardEvents", &SpaceLeagueProgress::MissedLeaderboardEvents).Range(0, Core::MostSavedCount);
  type.Field("NewLocationsPopupShowed", &SpaceLeagueProgress::NewLocationsPopupShowed);
  type.Field("UnsettledPrize", &SpaceLeagueProgress::UnsettledPrize);
}

}  // namespace Kelvane::Zovavod
