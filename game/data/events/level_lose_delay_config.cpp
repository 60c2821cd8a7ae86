/*
 * Lets the delay after a loss be configured per event and reason, with a fixed default where no
 * entry applies.
 */
#include "game/data/events/level_lose_delay_config.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void LevelLoseDelay::Describe(Type<LevelLoseDelay>& type) {
  type.Field("IsTimeLimitedEvent", &LevelLoseDelay::IsTimeLimitedEvent);
  type.Field("EventType", &LevelLoseDelay::EventType);
  type.Field("Reason", &LevelLoseDelay::Reason);
  type.Field("DelaySec", &LevelLoseDelay::DelaySec).Range(0, 10);
}

void LevelLoseDelayConfig::Describe(Type<LevelLoseDelayConfig>& type) {
  type.Field("Delays", &LevelLoseDelayConfig::Delays);
}

// The list is searched in order, so an entry for every event hides a mode's own entry for the same
// reason if that comes later. An empty id skips the list and takes the default.
float LevelLoseDelayConfig::GetDelay(std::string_view eventId, LevelLostReason reason) const {
  if (eventId.empty()) return DefaultDelaySec;
  const auto eventType = TimeLimitedEventTypeUtil::TryGetEventType(eventId);
  const auto entry = std::ranges::find_if(Delays, [&](const LevelLoseDelay& delay) {
    return delay.Reason == reason && (!eventType || !delay.IsTimeLimitedEvent || delay.EventType == eventType);
  });
  return entry == Delays.end() ? DefaultDelaySec : entry->DelaySec;
}

}  // namespace Kelvane::Zovavod
