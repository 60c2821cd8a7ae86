/*
 * Declares an object that works through subscriptions made in its constructor: it offers no calls
 * of its own, and its collaborators are held by reference and must outlive it.
 */
#pragma once

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}

namespace Kelvane::Zovavod {

class BezierPathTrajectory;
class BoosterActivator;
class CanvasProjectionToGridTracker;
class ILevelStack;
class ILevelState;
class LevelProgress;
class Ufo;

/// Carries the hint booster out: chooses the animals, sends the saucer for them, and finishes the booster however the
/// flight ends.
class UfoHelper final : public Object {
 public:
  UfoHelper(Ufo& ufo, BezierPathTrajectory& trajectory, CanvasProjectionToGridTracker& canvasProjection,
            BoosterActivator& boosterActivator, ILevelState& levelState, LevelProgress& levelProgress,
            ILevelStack& levelStack, Core::AnalyticsService& analytics);

 private:
  Task<> CollectAnimals();
  void GenerateNewPath();
  Task<> Deliver(Movables animals);
  void Finish();

  Ufo& _ufo;
  BezierPathTrajectory& _ufoTrajectory;
  CanvasProjectionToGridTracker& _canvasProjection;
  BoosterActivator& _boosterActivator;
  ILevelState& _levelState;
  LevelProgress& _levelProgress;
  ILevelStack& _levelStack;
  Core::AnalyticsService& _analytics;

  // Tells CollectAnimals, once the flight is over, whether Deliver has taken charge of finishing
  // the booster.
  bool _hasDelivered = false;
  // Governs the wait for the merge; Finish renews it, so a pending wait cannot finish a later
  // hint.
  CancellationSource _mergeWait;
};

}  // namespace Kelvane::Zovavod
