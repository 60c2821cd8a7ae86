/*
 * Registers the schemas of the space league's events with the container; the list covers each
 * event type of the header, so a new one belongs here too.
 */
#include "game/analytics/space_league_analytics_events.hpp"

#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

void BindSpaceLeagueAnalyticsEvents(Container& container) {
  Core::BindEventSchemas<SpaceLeagueUnlockedEvent, SpaceLeagueStartedEvent, SpaceLevelOpenEvent,
                         SpaceLevelCompletedEvent, SpaceLevelFailedEvent, SpaceMissionFinishedEvent,
                         SpacePrizeClaimedEvent, SpaceLeagueQuitEvent>(container);
}

}  // namespace Kelvane::Zovavod
