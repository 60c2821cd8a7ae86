/*
 * Names the entry points of the daily challenge and hands the feature's event types to the
 * container in a single call. There is no logging logic here; an event type takes part in the
 * binding only if it stands in that list.
 */
#include "core/daily/daily_challenge_events.hpp"

#include "engine/di/container.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<DailyChallengeOpenedEvent::DailyChallengeEntry>& values) {
  values.Add(DailyChallengeOpenedEvent::DailyChallengeEntry::MainMenu, "MainMenu", "main_menu");
  values.Add(DailyChallengeOpenedEvent::DailyChallengeEntry::TabBar, "TabBar", "tab_bar");
}

void BindDailyChallengeEvents(Container& container) {
  using namespace DailyLevelEvents;
  // The four level events live in a namespace of their own, so their short names resolve only
  // through the using directive above.
  BindEventSchemas<DailyChallengeOpenedEvent, DailyChallengeLevelLockEvent, DailyChallengeRewardClaimedEvent,
                   DailyChallengeRewardDoubledEvent, DailyChallengeRewardStartEvent, DailyChallengeChestEvent,
                   DailyChallengeRestartFromLoseScreenEvent, DailyChallengeRestartFromPauseScreenEvent,
                   DailyChallengeReviveFromLoseScreenEvent, DailyChallengeMenuFromLoseScreenEvent,
                   DailyChallengeMenuFromWinScreenEvent, DailyChallengeMenuFromPauseScreenEvent,
                   DailyChallengeContinueFromPauseScreenEvent, LevelOpenedEvent, LevelStartedEvent, LevelCompletedEvent,
                   LevelFailedEvent>(container);
}

}  // namespace Kelvane::Core
