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

struct DailyChallengeOpenedEvent : DailyChallengeEvent<"daily_challenge_opened", "from"> {
  enum class DailyChallengeEntry { MainMenu, TabBar };
  using Base = DailyChallengeEvent<"daily_challenge_opened", "from">;
  using Base::Base;
};
void DescribeEnum(Enum<DailyChallengeOpenedEvent::DailyChallengeEntry>& values);

using DailyChallengeLevelLockEvent = Event<"daily_challenge_locked_shown", "level">;
using DailyChallengeRewardClaimedEvent = DailyChallengeEvent<"daily_challenge_reward_claimed", "chest_level">;
using DailyChallengeRewardDoubledEvent = DailyChallengeEvent<"daily_challenge_reward_doubled", "chest_level">;
using DailyChallengeRewardStartEvent = DailyChallengeEvent<"daily_challenge_start">;
using DailyChallengeChestEvent = DailyChallengeEvent<"daily_challenge_chest">;
using DailyChallengeRestartFromLoseScreenEvent = DailyChallengeEvent<"daily_challenge_restart_from_losescreen">;
using DailyChallengeRestartFromPauseScreenEvent = DailyChallengeEvent<"daily_challenge_restart_from_pausescreen">;
using DailyChallengeReviveFromLoseScreenEvent = DailyChallengeEvent<"daily_challenge_revive_from_losescreen">;
using DailyChallengeMenuFromLoseScreenEvent = DailyChallengeEvent<"daily_challenge_menu_from_losescreen">;
using DailyChallengeMenuFromWinScreenEvent = DailyChallengeEvent<"daily_challenge_menu_from_winscreen">;
using DailyChallengeMenuFromPauseScreenEvent = DailyChallengeEvent<"daily_challenge_menu_from_pausescreen">;
using DailyChallengeContinueFromPauseScreenEvent = DailyChallengeEvent<"daily_challenge_pause_screen_continue">;

/// The daily levels' own course, apart from the events of the game's levels.
namespace DailyLevelEvents {
using LevelOpenedEvent = DailyChallengeEvent<"level_opened">;
using LevelStartedEvent = DailyChallengeEvent<"level_started">;
using LevelCompletedEvent = DailyChallengeEvent<"level_completed">;
using LevelFailedEvent = DailyChallengeEvent<"level_failed">;
}  // namespace DailyLevelEvents

void BindDailyChallengeEvents(Container& container);

}  // namespace Kelvane::Core
