/*
 * Declares the link between a level's events and its field. The constructor subscribes to the
 * level's state and progress, and from then on the private methods run in answer to those events;
 * outside calls are limited to Dispose.
 */
#pragma once

#include <map>

#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core_game/looks/grid_layers.hpp"

namespace Kelvane::Zovavod {

class CollisionDetector;
class ILevelProgress;
class ILevelState;
class LevelFieldFitter;
class LevelObjectHelper;
class MapPointLocker;
class PathFinder;
class RuntimeManager;
class Spawner;

/// Builds the field of a level, and keeps it in step with the level's flow.
class ZovavodGenerator final : public Object, public IDisposable {
 public:
  ZovavodGenerator(ILevelState& levelState, ILevelProgress& levelProgress, Spawner& spawner,
                   LevelObjectHelper& levelObjectHelper, PathFinder& pathFinder, CollisionDetector& collisionDetector,
                   MapPointLocker& mapPointLocker, RuntimeManager& runtimeManager, LevelFieldFitter& fieldFitter,
                   GridBrushProvider& brushes, Named<GameGridLayerView, FenceLayerId> fenceLayer,
                   Named<GameGridLayerView, PaddockLayerId> paddockLayer);
  static void Describe(Type<ZovavodGenerator>& type);

  void Dispose() override;

 private:
  void ResetLevel(const LevelInfo& level);
  void Revive();
  void PaintTiles(const LevelInfo& level);
  // Expects the previous movables to be despawned already, since the spawner throws for an element
  // that still has a shell.
  void SpawnMovingContent(const LevelInfo& level);
  void DespawnMovingContent();
  Task<> StartWhenRunning(CancellationToken token);
  void StartMovingContent();
  void Remove(const Movable& movable);

  ILevelState& _levelState;
  Spawner& _spawner;
  LevelObjectHelper& _levelObjectHelper;
  PathFinder& _pathFinder;
  CollisionDetector& _collisionDetector;
  MapPointLocker& _mapPointLocker;
  RuntimeManager& _runtimeManager;
  LevelFieldFitter& _fieldFitter;
  GridBrushProvider& _brushes;
  // Points to layers that belong to the scene; they are not owned here.
  std::map<GridLayerType, GameGridLayerView*> _layers;
  // Shared by the starts after game ready and after a revive.
  CancellationSource _pendingStart;
  // The handlers capture this object, so they must end before it does. As the last member it is
  // also destroyed first.
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
