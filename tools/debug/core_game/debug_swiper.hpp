#pragma once

#include <vector>

#include "engine/async/task.hpp"
#include "game/data/levels/direction.hpp"

namespace Kelvane::Zovavod {
class ILevelState;
class Spawner;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

struct SwipeAnimalData {
  static void Describe(Type<SwipeAnimalData>& type);

  /// From the start of the script, not from the swipe before.
  float Delay = 0;
  int Id = 0;
  Zovavod::Direction SwipeDirection = Zovavod::Direction::Left;
};

/// Replays the swipes of the asset "debug/swipes", to bring about a case that needs exact timing.
class DebugSwiper final : public Object {
 public:
  DebugSwiper(Zovavod::ILevelState& levelState, Zovavod::Spawner& spawner);

  Task<> Swipe();

 private:
  Task<> MakeSwipeWithDelay(SwipeAnimalData swipe);

  Zovavod::ILevelState& _levelState;
  Zovavod::Spawner& _spawner;
  CancellationSource _untilReset;
  Disposable _resets;
};

}  // namespace Kelvane::Tools
