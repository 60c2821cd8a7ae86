#pragma once

#include <vector>

#include "game/data/events/event_types.hpp"
#include "game/data/levels/level_lost_reason.hpp"

namespace Kelvane::Zovavod {

struct LevelLoseDelay {
  static void Describe(Type<LevelLoseDelay>& type);

  /// Otherwise it holds for every event.
  bool IsTimeLimitedEvent = false;
  TimeLimitedEventType EventType{};
  LevelLostReason Reason = LevelLostReason::None;
  float DelaySec = 0;
};

/// How long a loss is left on the screen before its popup comes. Only event levels differ from the default.
struct LevelLoseDelayConfig {
  static constexpr float DefaultDelaySec = 1.5f;

  static void Describe(Type<LevelLoseDelayConfig>& type);
  float GetDelay(std::string_view eventId, LevelLostReason reason) const;

  /// The first that matches holds.
  std::vector<LevelLoseDelay> Delays;
};

}  // namespace Kelvane::Zovavod
