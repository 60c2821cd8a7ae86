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
struct SpaceLeagueStartedEvent : Core::Event<"space_league_started"> {
  using Event::Event;
};
/// "source" is the `LevelSource`.
struct SpaceLevelOpenEvent : Core::Event<"space_level_open", "level_number", "source"> {
  using Event::Event;
};
struct SpaceLevelCompletedEvent : Core::Event<"space_level_completed", "level_number"> {
  using Event::Event;
};
struct SpaceLevelFailedEvent : Core::Event<"space_level_failed", "level_number", "level_fail_reason"> {
  using Event::Event;
};
/// "rank" is the player's place, 0 below every row.
struct SpaceMissionFinishedEvent : Core::Event<"space_mission_finished", "rank"> {
  using Event::Event;
};
struct SpacePrizeClaimedEvent : Core::Event<"space_prize_claimed"> {
  using Event::Event;
};
/// "level_number" is the count of passed levels of the league's track.
struct SpaceLeagueQuitEvent : Core::Event<"space_league_quit", "level_number"> {
  using Event::Event;
};

}  // namespace Kelvane::Zovavod
