#pragma once

#include "engine/async/object.hpp"

namespace Kelvane::Zovavod {

class BoosterActivator;
class CollisionDetector;
class ILevelStack;
class ILevelState;
class ShuffleVisualizer;

/// Carries the shuffle booster out: has it decided and shown, and cuts it short for a revive or a new level.
class ShuffleBooster final : public Object {
 public:
  ShuffleBooster(ShuffleVisualizer& visualizer, BoosterActivator& boosterActivator, ILevelState& levelState,
                 ILevelStack& levelStack, CollisionDetector& collisionDetector);

 private:
  void Shuffle();

  ShuffleVisualizer& _visualizer;
  BoosterActivator& _boosterActivator;
  ILevelState& _levelState;
  ILevelStack& _levelStack;
  CollisionDetector& _collisionDetector;
};

}  // namespace Kelvane::Zovavod
