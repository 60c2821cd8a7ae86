#pragma once

#include "game/core_game/hud/progress_bar.hpp"

namespace Kelvane::Zovavod {

class ILevelState;
class LevelTimer;

/// Shows the countdown of a timer level on its node's bar.
class TimerView final : public Component {
 public:
  static void Describe(Type<TimerView>& type);
  void Construct(ILevelState& levelState, LevelTimer& timer);

 private:
  /// While it ticks, the bar is on its way to the next second.
  void Show(int seconds, bool ticking);
  void Pulse();
  void FlashTimeOut();

  /// From so many seconds down, every tick pulses.
  int _timeToPulse = 10;
  LevelTimer* _timer = nullptr;
};

}  // namespace Kelvane::Zovavod
