#pragma once

#include "core/analytics/analytics_event.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void BindEventModeAnalyticsEvents(Container& container);

// The event modes' funnel. "mode" is the mode's id in lower case; "core_mode" is "default" or "space"; "state" is
// "demo" while the wallet does not hold the mode, else "regular". The tagged events are named "<mode>_<mark>".

struct TimeLimitedEventStartedEvent : Core::Event<"mode_started", "mode", "core_mode"> {
  using Event::Event;
};
struct TimeLimitedEventPreviewLevelsStartedEvent : Core::Event<"demo_levels_started", "mode"> {
  using Event::Event;
};
struct TimeLimitedEventLevelOpenEvent : Core::TaggedEvent<"level_open", "state"> {
  using TaggedEvent::TaggedEvent;
};
/// "mode" repeats the tag.
struct TimeLimitedEventLevelCompletedEvent : Core::TaggedEvent<"level_completed", "level_number", "mode", "state"> {
  using TaggedEvent::TaggedEvent;
};
struct TimeLimitedEventPreviewLevelsCompletedEvent : Core::Event<"demo_levels_completed", "mode"> {
  using Event::Event;
};
using TimeLimitedEventLevelFailedEvent =
    Core::TaggedEvent<"level_failed", "level_number", "level_fail_reason", "mode", "FuuFactor", "state">;
struct TimeLimitedEventPreviewTaskCompletedEvent : Core::Event<"demo_task_completed", "mode"> {
  using Event::Event;
};
struct TimeLimitedEventPreviewPaywallStartedEvent : Core::Event<"mode_paywall_started", "mode"> {
  using Event::Event;
};
/// "source" is the `EventUnlockType`.
struct TimeLimitedEventUnlockedEvent : Core::Event<"mode_unlocked", "mode", "core_mode", "source"> {
  using Event::Event;
};
struct TimeLimitedEventViewEvent : Core::Event<"mode_viewed", "mode"> {
  using Event::Event;
};
/// "mode" is the current mode, or the level mode in the regular game; "source" is the `OpeningTabSource`.
struct TimeLimitedEventModesOpenedEvent : Core::Event<"modes_opened", "mode", "source"> {
  using Event::Event;
};
/// "source" is the `EventSourceType`.
struct TimeLimitedEventMainScreenOpenedEvent : Core::Event<"modeMainScreenOpened", "mode", "source", "core_mode"> {
  using Event::Event;
};
/// "new_mode" is where the player goes and "current_mode" where they leave, a mode or the level mode; "source" is the
/// `EventExitSource`.
struct TimeLimitedEventExitEvent : Core::Event<"mode_exit", "new_mode", "current_mode", "source", "core_mode"> {
  using Event::Event;
};
struct TimeLimitedEventLevelsCompleteEvent : Core::Event<"mode_levels_completed", "mode"> {
  using Event::Event;
};
struct TimeLimitedEventCompleteEvent : Core::Event<"mode_completed", "mode"> {
  using Event::Event;
};

}  // namespace Kelvane::Zovavod
