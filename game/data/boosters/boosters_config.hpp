#pragma once

#include "core/config/config_section.hpp"

namespace Kelvane::Zovavod {

class BoostersConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<BoostersConfig>& type);

  int DefaultHints = 2;
  int DefaultShuffles = 2;
  int DefaultLamps = 2;
  int DefaultClocks = 2;
  /// The levels at which they are unlocked.
  int HintShowLevel = 7;
  int ShuffleShowLevel = 13;
  /// How much of the level's time is gone when each is offered.
  int DarknessPercentToShowLamp = 20;
  int TimerPercentToShowClock = 15;
  /// How much of the level's time the clock gives back.
  int ClockTimeAddPercent = 25;
  /// The seconds left from which the clock's button shakes.
  int ClockShakeRepeatTime = 20;
};

}  // namespace Kelvane::Zovavod
