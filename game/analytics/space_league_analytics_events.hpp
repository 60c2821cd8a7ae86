#pragma once

#include "core/analytics/analytics_event.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void BindSpaceLeagueAnalyticsEvents(Container& container);

// The space league's funnel.

/// "tasks_finished" is "true" when the farm leads the player into the league, "false" when every level is passed
/// while areas are still unbuilt.
struct SpaceLeagueUnlockedEvent : Core::Event<"space_league_unlocked", "tasks_finished"> {
  explicit SpaceLeagueUnlockedEvent(bool allTasksFinished) : Event(allTasksFinished ? "true" : "false") {}
};
/// The first level of a stay in the league.
using SpaceLeagueStartedEvent = Core::Event<"space_league_started">;
/// "source" is the `LevelSource`.
using SpaceLevelOpenEvent = Core::Event<"space_level_open", "level_number", "source">;
using SpaceLevelCompletedEvent = Core::Event<"space_level_completed", "level_number">;
using SpaceLevelFailedEvent = Core::Event<"space_level_failed", "level_number", "level_fail_reason">;
/// "rank" is the player's place, 0 below every row.
using SpaceMissionFinishedEvent = Core::Event<"space_mission_finished", "rank">;
using SpacePrizeClaimedEvent = Core::Event<"space_prize_claimed">;
/// "level_number" is the count of passed levels of the league's track.
using SpaceLeagueQuitEvent = Core::Event<"space_league_quit", "level_number">;

}  // namespace Kelvane::Zovavod
