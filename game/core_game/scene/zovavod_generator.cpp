/*
 * Turns level events into changes on the field. A reset clears everything and builds tiles, path
 * data, movables and barriers anew; a revive renews only the movables; an escape removes single
 * ones. Movement starts separately, once the game is ready or revived and no longer paused. The
 * elements' state outlives their shells, so it is settled between the despawn and the next spawn.
 */
#include "game/core_game/scene/zovavod_generator.hpp"

#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/map_point_locker.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/rules/level_object_helper.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "game/core_game/view/animal_animator.hpp"

namespace Kelvane::Zovavod {

namespace {

/// A saved animal or cart that was only stunned stands idle again, on its road too, until it is swiped on. The wolf
/// finds his loop anew.
void SettleRestoredState(Movable& movable) {
  // A path is kept only for kinds that can be swiped, which may go on along their road.
  if (!IsSwipeable(movable.PropType)) movable.Path.reset();
  if (!IsSwipeable(movable.PropType) || movable.State() == ElementState::Eaten) return;
  if (IsStatic(movable.State())) movable.ElementState.Set(ElementState::Idle);
}

// A farmer walks unless he is shocked, and a wolf unless he is eating or sees stars. Whatever else
// there is moves only if its saved state is not a static one, so an idle animal waits for a swipe.
bool MovesAtStart(const Movable& movable) {
  const ElementState state = movable.State();
  if (movable.PropType == PropType::AI) return state != ElementState::Shocked;
  if (movable.PropType == PropType::Bloodsucker)
    return state != ElementState::WolfEating && state != ElementState::DizzyStars;
  return !IsStatic(state);
}

}  // namespace

ZovavodGenerator::ZovavodGenerator(ILevelState& levelState, ILevelProgress& levelProgress, Spawner& spawner,
                                   LevelObjectHelper& levelObjectHelper, PathFinder& pathFinder,
                                   CollisionDetector& collisionDetector, MapPointLocker& mapPointLocker,
                                   RuntimeManager& runtimeManager, LevelFieldFitter& fieldFitter,
                                   GridBrushProvider& brushes, Named<GameGridLayerView, FenceLayerId> fenceLayer,
                                   Named<GameGridLayerView, PaddockLayerId> paddockLayer)
    : _levelState(levelState),
      _spawner(spawner),
      _levelObjectHelper(levelObjectHelper),
      _pathFinder(pathFinder),
      _collisionDetector(collisionDetector),
      _mapPointLocker(mapPointLocker),
      _runtimeManager(runtimeManager),
      _fieldFitter(fieldFitter),
      _brushes(brushes),
      _layers{{GridLayerType::Fence, fenceLayer.Get()}, {GridLayerType::PaddockGround, paddockLayer.Get()}} {
  _subscriptions += levelState.OnResetLevel().Subscribe([this](const auto& level) { ResetLevel(*level); });
  _subscriptions += levelState.OnGameReady().Subscribe([this] { StartWhenRunning(_pendingStart.Renew()).Forget(); });
  _subscriptions += levelState.OnRevive().Subscribe([this] { Revive(); });
  // Barriers and tiles stay in place behind the win screen.
  _subscriptions += levelState.OnWinScreenBlurShow().Subscribe([this] { DespawnMovingContent(); });
  _subscriptions += levelProgress.OnAnimalEscaped().Subscribe([this](const auto& movable) { Remove(*movable); });
  _subscriptions += levelProgress.OnAnimalsEscaped().Subscribe([this](const Movables& movables) {
    for (const auto& movable : movables) Remove(*movable);
  });
}

void ZovavodGenerator::Describe(Type<ZovavodGenerator>& type) { type.Bases<IDisposable>(); }

void ZovavodGenerator::Dispose() {
  // Ends the subscriptions first, so that no level event can spawn objects again during or after
  // the clearing.
  _subscriptions.Dispose();
  _spawner.DespawnAll();
}

void ZovavodGenerator::ResetLevel(const LevelInfo& level) {
  DespawnMovingContent();
  _spawner.DespawnAll();
  PaintTiles(level);
  _pathFinder.CalculateData(level);
  // Has to precede the spawn, so that the shells are initialized with the settled state and path.
  for (const auto& movable : level.Movables) SettleRestoredState(*movable);
  SpawnMovingContent(level);
  for (const auto& barrier : level.Props) _spawner.SpawnLevelObject(barrier);
  _fieldFitter.Resize(level);
}

void ZovavodGenerator::Revive() {
  const LevelInfo& level = *_levelState.CurrentLevel();
  DespawnMovingContent();
  for (const auto& movable : level.Movables) {
    // Set while the movables have no shells, so no view, sound or vibration of the old spawn
    // answers the change.
    movable->ElementState.Set(ElementState::Idle);
    movable->ReturnToStart();
  }
  SpawnMovingContent(level);
  for (const auto& movable : level.Movables) {
    // The search yields null for carts, farmers and wolves, so only animals show the emoji.
    if (auto* animal = _spawner.FindLevelObject<LevelAnimal>(*movable)) animal->GetAnimalAnimator().PlayGoodEmoji();
  }
  StartWhenRunning(_pendingStart.Renew()).Forget();
}

void ZovavodGenerator::PaintTiles(const LevelInfo& level) {
  Log::Info("GenerateTilemap start");
  for (const auto& [type, layer] : _layers) {
    // A layer without data in this level is given an empty set rather than skipped, or it would
    // keep the tiles of the level before.
    layer->Setup(level.GridData.contains(type) ? level.GridData.at(type) : TilemapTileData{}, *_brushes.Setup);
  }
}

void ZovavodGenerator::SpawnMovingContent(const LevelInfo& level) {
  int id = 0;
  for (const auto& movable : level.Movables) {
    // Numbers follow the order in the level, so the third movable gets 2. They are set before the
    // spawn because node names are made from them.
    movable->Id = id++;
    _spawner.SpawnLevelObject(movable);
  }
  _collisionDetector.Initialize(level);
  _levelObjectHelper.SetInteractableElements(level.Movables);
}

void ZovavodGenerator::DespawnMovingContent() {
  // Withdrawn first, so that the helper offers no element whose shell is already gone.
  _levelObjectHelper.SetInteractableElements({});
  _spawner.DespawnMovables();
  // Cleared last, when the despawn has stopped the movers and they can take no further points.
  _mapPointLocker.ClearLocks();
}

Task<> ZovavodGenerator::StartWhenRunning(CancellationToken token) {
  co_await WaitUntil([this] { return !_runtimeManager.IsGamePaused(); }, token);
  StartMovingContent();
}

void ZovavodGenerator::StartMovingContent() {
  // A copy, since one that was saved at the end of the road leaves the field at once.
  for (const auto& movable : Movables(_levelState.CurrentLevel()->Movables)) {
    // Leaves out what is already under way, so a move in progress is not started a second time.
    if (!MovesAtStart(*movable) || movable->IsMoving) continue;
    // One saved after hitting the farmer backs off: if it faces left, it is sent right.
    // GetLevelObject throws for a movable without a shell, so those that get here must have been
    // spawned.
    const bool backsAway = movable->State() == ElementState::HitFarmer;
    _spawner.GetLevelObject<LevelMovableObject>(*movable).GetMover().TryMove(backsAway ? GetOpposite(movable->Direction)
                                                                                       : movable->Direction);
  }
}

void ZovavodGenerator::Remove(const Movable& movable) {
  // Frees the points that it held, so that others can pass. The despawn after it does nothing for
  // an element that is already gone.
  _mapPointLocker.UnlockOwnerPoints(movable);
  _spawner.DespawnLevelObject(movable);
}

}  // namespace Kelvane::Zovavod
