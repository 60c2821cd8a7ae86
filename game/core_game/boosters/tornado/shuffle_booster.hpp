#pragma once

#include <functional>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class BoosterActivator;
class CollisionDetector;
class ILevelStack;
class ILevelState;

/// What shows a shuffle that has already been decided.
class IShuffleView {
 public:
  virtual ~IShuffleView() = default;

  /// `onEnd` is called once, when the showing has ended or been stopped.
  virtual void ShuffleAnimals(const Movables& staticAnimals, const Movables& movedAnimals,
                              std::function<void()> onEnd) = 0;
  /// Lands every animal and ends the showing at once.
  virtual void StopVisualization() = 0;
  /// Likewise, but the end is reported only when the showing has faded.
  virtual Task<> StopVisualizationAsync(bool immediately) = 0;
};

/// Carries the shuffle booster out: has it decided and shown, and cuts it short for a revive or a new level.
class ShuffleBooster final : public Object {
 public:
  ShuffleBooster(IShuffleView& visualizer, BoosterActivator& boosterActivator, ILevelState& levelState,
                 ILevelStack& levelStack, CollisionDetector& collisionDetector);

 private:
  void Shuffle();

  IShuffleView& _visualizer;
  BoosterActivator& _boosterActivator;
  ILevelState& _levelState;
  ILevelStack& _levelStack;
  CollisionDetector& _collisionDetector;
};

}  // namespace Kelvane::Zovavod
