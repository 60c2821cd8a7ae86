/*
 * Declares the analytics events of the daily challenge as types whose wire name and parameter keys
 * are fixed at compile time. Nearly all build on one alias that puts four shared keys in front, so
 * a change to that alias changes the shape of each of them at once. The types add no behaviour
 * beyond their inherited constructors. Binding them to the container is left to one function,
 * declared last.
 */
#pragma once

#include "core/analytics/analytics_event.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Core {

/// An event of the daily challenge: its mode, the player's next daily level, the level of the event's day and that
/// day as "dd.MM", then the event's own parameters.
template <FixedText WireName, FixedText... Keys>
using DailyChallengeEvent = Event<WireName, "mode", "level_number", "level_id", "level_date", Keys...>;

// The base is spelled out twice with the same arguments. Both places must change together when a
// key is added, or Base no longer names the base of this struct and its constructors cannot be
// inherited.
struct DailyChallengeOpenedEvent : DailyChallengeEvent<"daily_challenge_opened", "from"> {
  enum class DailyChallengeEntry { MainMenu, TabBar };
  using Base = DailyChallengeEvent<"daily_challenge_opened", "from">;
  using Base::Base;
};
void DescribeEnum(Enum<DailyChallengeOpenedEvent::DailyChallengeEntry>& values);

// Built on Event directly, so it carries the level alone, without the mode, level number, level id
// and date of the others.
struct DailyChallengeLevelLockEvent : Event<"daily_challenge_locked_shown", "level"> {
  using Event::Event;
};
struct DailyChallengeRewardClaimedEvent : DailyChallengeEvent<"daily_challenge_reward_claimed", "chest_level"> {
  using Event::Event;
};
struct DailyChallengeRewardDoubledEvent : DailyChallengeEvent<"daily_challenge_reward_doubled", "chest_level"> {
  using Event::Event;
};
struct DailyChallengeRewardStartEvent : DailyChallengeEvent<"daily_challenge_start"> {
  using Event::Event;
};
struct DailyChallengeChestEvent : DailyChallengeEvent<"daily_challenge_chest"> {
  using Event::Event;
};
struct DailyChallengeRestartFromLoseScreenEvent : DailyChallengeEvent<"daily_challenge_restart_from_losescreen"> {
  using Event::Event;
};
struct DailyChallengeRestartFromPauseScreenEvent : DailyChallengeEvent<"daily_challenge_restart_from_pausescreen"> {
  using Event::Event;
};
struct DailyChallengeReviveFromLoseScreenEvent : DailyChallengeEvent<"daily_challenge_revive_from_losescreen"> {
  using Event::Event;
};
struct DailyChallengeMenuFromLoseScreenEvent : DailyChallengeEvent<"daily_challenge_menu_from_losescreen"> {
  using Event::Event;
};
struct DailyChallengeMenuFromWinScreenEvent : DailyChallengeEvent<"daily_challenge_menu_from_winscreen"> {
  using Event::Event;
};
struct DailyChallengeMenuFromPauseScreenEvent : DailyChallengeEvent<"daily_challenge_menu_from_pausescreen"> {
  using Event::Event;
};
struct DailyChallengeContinueFromPauseScreenEvent : DailyChallengeEvent<"daily_challenge_pause_screen_continue"> {
  using Event::Event;
};

/// The daily levels' own course, apart from the events of the game's levels.
namespace DailyLevelEvents {
// The wire names in this namespace lack the daily_challenge prefix, so it is the mode parameter
// that marks such an event as a daily one.
struct LevelOpenedEvent : DailyChallengeEvent<"level_opened"> {
  using Event::Event;
};
struct LevelStartedEvent : DailyChallengeEvent<"level_started"> {
  using Event::Event;
};
struct LevelCompletedEvent : DailyChallengeEvent<"level_completed"> {
  using Event::Event;
};
struct LevelFailedEvent : DailyChallengeEvent<"level_failed"> {
  using Event::Event;
};
}  // namespace DailyLevelEvents

void BindDailyChallengeEvents(Container& container);

}  // namespace Kelvane::Core
