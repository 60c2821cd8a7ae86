#pragma once

#include "core/analytics/analytics_event.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void BindEventModeAnalyticsEvents(Container& container);

// The event modes' funnel. "mode" is the mode's id in lower case; "core_mode" is "default" or "space"; "state" is
// "demo" while the wallet does not hold the mode, else "regular". The tagged events are named "<mode>_<mark>".

using TimeLimitedEventStartedEvent = Core::Event<"mode_started", "mode", "core_mode">;
using TimeLimitedEventPreviewLevelsStartedEvent = Core::Event<"demo_levels_started", "mode">;
using TimeLimitedEventLevelOpenEvent = Core::TaggedEvent<"level_open", "state">;
/// "mode" repeats the tag.
using TimeLimitedEventLevelCompletedEvent = Core::TaggedEvent<"level_completed", "level_number", "mode", "state">;
using TimeLimitedEventPreviewLevelsCompletedEvent = Core::Event<"demo_levels_completed", "mode">;
using TimeLimitedEventLevelFailedEvent =
    Core::TaggedEvent<"level_failed", "level_number", "level_fail_reason", "mode", "FuuFactor", "state">;
using TimeLimitedEventPreviewTaskCompletedEvent = Core::Event<"demo_task_completed", "mode">;
using TimeLimitedEventPreviewPaywallStartedEvent = Core::Event<"mode_paywall_started", "mode">;
/// "source" is the `EventUnlockType`.
using TimeLimitedEventUnlockedEvent = Core::Event<"mode_unlocked", "mode", "core_mode", "source">;
using TimeLimitedEventViewEvent = Core::Event<"mode_viewed", "mode">;
/// "mode" is the current mode, or the level mode in the regular game; "source" is the `OpeningTabSource`.
using TimeLimitedEventModesOpenedEvent = Core::Event<"modes_opened", "mode", "source">;
/// "source" is the `EventSourceType`.
using TimeLimitedEventMainScreenOpenedEvent = Core::Event<"modeMainScreenOpened", "mode", "source", "core_mode">;
/// "new_mode" is where the player goes and "current_mode" where they leave, a mode or the level mode; "source" is the
/// `EventExitSource`.
using TimeLimitedEventExitEvent = Core::Event<"mode_exit", "new_mode", "current_mode", "source", "core_mode">;
using TimeLimitedEventLevelsCompleteEvent = Core::Event<"mode_levels_completed", "mode">;
using TimeLimitedEventCompleteEvent = Core::Event<"mode_completed", "mode">;

}  // namespace Kelvane::Zovavod
