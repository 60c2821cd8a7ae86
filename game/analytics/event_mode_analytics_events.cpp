/*
 * Registers the schemas of the time-limited event's analytics events in the container, all through
 * one call that takes the event types as template arguments. A type that is not in the list gets
 * no schema from here, so a new event has to be added to it.
 */
#include "game/analytics/event_mode_analytics_events.hpp"

#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

void BindEventModeAnalyticsEvents(Container& container) {
  Core::BindEventSchemas<TimeLimitedEventStartedEvent, TimeLimitedEventPreviewLevelsStartedEvent,
                         TimeLimitedEventLevelOpenEvent, TimeLimitedEventLevelCompletedEvent,
                         TimeLimitedEventPreviewLevelsCompletedEvent, TimeLimitedEventLevelFailedEvent,
                         TimeLimitedEventPreviewTaskCompletedEvent, TimeLimitedEventPreviewPaywallStartedEvent,
                         TimeLimitedEventUnlockedEvent, TimeLimitedEventViewEvent, TimeLimitedEventModesOpenedEvent,
                         TimeLimitedEventMainScreenOpenedEvent, TimeLimitedEventExitEvent,
                         TimeLimitedEventLevelsCompleteEvent, TimeLimitedEventCompleteEvent>(container);
}

}  // namespace Kelvane::Zovavod
