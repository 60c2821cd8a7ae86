/*
 * Answers one move request of an animal or cart with a step, a corner, a wait, a collision or the
 * finish. TryMove works out where the step would lead, frees the body's own corner locks and lets
 * Classify pick the branch. The road branches look for bodies in the way and for locks, tell the
 * collision handlers, and then either drive the mover or let it wait and ask again. The locks are
 * shared by the bodies on the road, so a corner must be reserved before a body enters it.
 */
#include "game/core_game/movement/animal_move_strategy.hpp"

#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/collision_handler.hpp"
#include "game/core_game/movement/map_point_locker.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {
namespace {

// How long a blocked body waits before the mover repeats its request.
constexpr float RetryDelay = 0.1f;

// Null counts as no wolf, so the result of FirstOverlap can be passed in directly.
bool IsWolf(const Prop* element) { return element && element->PropType == PropType::Bloodsucker; }

}  // namespace

AnimalMoveStrategy::AnimalMoveStrategy(BalanceConfig& balanceConfig, PathFinder& pathFinder,
                                       CollisionDetector& collisionDetector,
                                       CollisionHandlerController& collisionHandlerController,
                                       MapPointLocker& mapPointLocker)
    : _balanceConfig(balanceConfig),
      _pathFinder(pathFinder),
      _collisionDetector(collisionDetector),
      _collisionHandlerController(collisionHandlerController),
      _mapPointLocker(mapPointLocker) {}

void AnimalMoveStrategy::Initialize(Mover& mover) { mover.MoveSpeed = _balanceConfig.AnimalSpeed; }

void AnimalMoveStrategy::TryMove(Mover& mover, Direction moveDirection) {
  Movable& movable = mover.MoveData();
  // A request across the body's axis ends here, before a path is made or a lock is given up.
  if (!IsParallel(moveDirection, movable.Direction)) return;
  const Vec3 next = MoveHelper::GetNextPosition(movable, moveDirection);
  const Vec3 head = MoveHelper::GetHead(next, moveDirection);
  // The path is made once, when the head first comes out of the paddock, and starts from the
  // position after this step. Later requests reuse it.
  if (!movable.Path && _pathFinder.CanStartPathFinding(head))
    movable.Path = _pathFinder.GetPoints(next, movable.Length());
  // The lock checks below do not tell owners apart, so a body that kept its own locks would be
  // blocked by the corner it reserved one step earlier.
  _mapPointLocker.UnlockOwnerPoints(movable);
  // This must come after `next` is computed, because it changes both facing and position. With
  // length 3, `next` lies 2 cells back and the turn shifts the position by 1, which leaves a
  // normal step of one cell.
  if (moveDirection != movable.Direction) mover.TurnQuick(moveDirection);

  switch (Classify(movable, next, head)) {
    case MoveType::Paddock:
      return MoveInPaddock(mover, next);
    case MoveType::LeavePaddockForward:
      return LeavePaddockForward(mover, next);
    case MoveType::LeavePaddockTurn:
      return LeavePaddockTurn(mover);
    case MoveType::Turn:
      return Turn(mover);
    case MoveType::Road:
      return MoveOnRoad(mover, next);
    case MoveType::Finish:
      movable.IsActive = false;
      movable.Path.reset();
      return movable.ElementState.Set(ElementState::InStack);
  }
}

// The order of the tests matters. A head outside the paddock means that TryMove has seen to a
// path, so the Paddock case must return before the path is dereferenced.
AnimalMoveStrategy::MoveType AnimalMoveStrategy::Classify(const Movable& movable, Vec3 next, Vec3 head) const {
  const auto isInside = [&](Vec3 point) { return !_pathFinder.CanStartPathFinding(point); };
  if (isInside(head)) return MoveType::Paddock;
  // The head is out but the body's position is not, even after this step. If the path bends right
  // at the exit, the corner is taken from inside.
  if (isInside(movable.Position) && isInside(next)) {
    const bool turns = MoveHelper::IsNearPathPoint(*movable.Path, next) && MoveHelper::IsNextPointTurn(movable);
    return turns ? MoveType::LeavePaddockTurn : MoveType::LeavePaddockForward;
  }
  if (!MoveHelper::IsNearPathPoint(*movable.Path, movable.Position)) return MoveType::Road;
  // Near a point with none after it, the road has ended. This test also has to precede the one for
  // a turn.
  if (!movable.Path->HasNextPoint()) return MoveType::Finish;
  return MoveHelper::IsNextPointTurn(movable) ? MoveType::Turn : MoveType::Road;
}

void AnimalMoveStrategy::MoveInPaddock(Mover& mover, Vec3 next) {
  Movable& movable = mover.MoveData();
  // One that the farmer sent back from an exit may leave by another.
  movable.Path.reset();
  const std::vector<Prop*> hits = HitsAt(movable, next);
  if (hits.empty()) {
    mover.Move(next, ElementState::Swiping);
  } else {
    // Neither a step nor a retry follows here; what happens after the bump is up to the handlers.
    _collisionHandlerController.HandleHit(movable, hits);
  }
}

void AnimalMoveStrategy::LeavePaddockForward(Mover& mover, Vec3 next) {
  Movable& movable = mover.MoveData();
  const std::vector<Prop*> hits = HitsAt(movable, next);
  _collisionHandlerController.HandleHit(movable, hits);
  // With nothing in the way the locks decide. A wolf as the first hit lets the body step on
  // without asking for a lock or taking one, and any other hit makes it wait.
  if (hits.empty() ? TryReserveStep(movable, next) : IsWolf(hits.front())) {
    mover.Move(next, ElementState::OnRoad);
  } else {
    mover.Wait(RetryDelay);
  }
}

void AnimalMoveStrategy::LeavePaddockTurn(Mover& mover) {
  Movable& movable = mover.MoveData();
  const Corner corner = PrepareCorner(movable);
  _collisionHandlerController.HandleHit(movable, corner.BeforeTurn);
  // The body will end up around the corner in one move, so its box there must be clear of locks
  // and of bodies other than the wolf.
  const bool canLeave =
      !_mapPointLocker.HasIntersectLockPoint(movable.CalculateBounds(corner.Around, corner.Direction)) &&
      (!corner.AfterTurn || IsWolf(corner.AfterTurn));
  // A wolf before the corner settles it: the corner is taken whatever lies behind it.
  if (IsWolf(corner.BeforeTurn) || (!corner.BeforeTurn && canLeave && corner.HasRoom)) {
    TakeCorner(mover, corner);
  } else {
    mover.Wait(RetryDelay);
  }
}

void AnimalMoveStrategy::Turn(Mover& mover) {
  Movable& movable = mover.MoveData();
  const Corner corner = PrepareCorner(movable);
  // The corner is locked even if the body then has to wait, which keeps others out until its next
  // request frees the lock.
  _mapPointLocker.LockWorldPoint(movable, corner.Point);
  // The nearer obstacle wins, so what stands behind the corner matters when nothing stands before
  // it. Just the initiator is told of the hit.
  Prop* const hit = corner.BeforeTurn ? corner.BeforeTurn : corner.AfterTurn;
  _collisionHandlerController.InformHit(movable, hit);
  if (hit ? IsWolf(hit) : corner.HasRoom) {
    TakeCorner(mover, corner);
  } else {
    mover.Wait(RetryDelay);
  }
}

void AnimalMoveStrategy::MoveOnRoad(Mover& mover, Vec3 next) {
  Movable& movable = mover.MoveData();
  Prop* const hit = _collisionDetector.FirstOverlap(movable.CalculateBounds(next, movable.Direction), movable);
  _collisionHandlerController.HandleHit(movable, hit);
  if (hit ? IsWolf(hit) : TryReserveStep(movable, next)) {
    mover.Move(next, ElementState::OnRoad);
  } else {
    mover.Wait(RetryDelay);
  }
}

// Tests the body twice: at the corner with its old facing, and past the corner with the new one.
// With length 3 and the next point 5 cells on, it ends 2 cells past the corner and has room. With
// that point 3 cells on, the point must be free as well.
AnimalMoveStrategy::Corner AnimalMoveStrategy::PrepareCorner(const Movable& movable) const {
  const Path& path = *movable.Path;
  const Vec3 around = MoveHelper::GetPointAroundCorner(path, movable.Length() - 1);
  const Direction direction = path.GetDirectionToNextPoint();
  const bool reachesNextPoint = movable.Length() >= Grid::CellsBetween(path.CurrentPoint(), path.NextPoint());
  return {.Point = path.CurrentPoint(),
          .Around = around,
          .Direction = direction,
          .BeforeTurn =
              _collisionDetector.FirstOverlap(movable.CalculateBounds(path.CurrentPoint(), movable.Direction), movable),
          .AfterTurn = _collisionDetector.FirstOverlap(movable.CalculateBounds(around, direction), movable),
          .HasRoom = !reachesNextPoint || IsPointFree(movable, path.NextPoint())};
}

void AnimalMoveStrategy::TakeCorner(Mover& mover, const Corner& corner) {
  Movable& movable = mover.MoveData();
  // Both ends of the turn stay locked until this body's next request. Corner holds copies of the
  // points, so the mover may advance the path afterwards.
  _mapPointLocker.LockWorldPoint(movable, corner.Point);
  _mapPointLocker.LockWorldPoint(movable, corner.Around);
  mover.MoveAroundCorner(corner.Around, ElementState::OnRoad);
}

// Far from a corner, a step that touches no lock passes and reserves nothing. Near one, the lock
// is taken after the point has proved free, so a refusal leaves no lock behind.
bool AnimalMoveStrategy::TryReserveStep(const Movable& movable, Vec3 next) {
  if (_mapPointLocker.HasIntersectLockPoint(movable.CalculateBounds(next, movable.Direction))) return false;
  if (!MoveHelper::IsNearPathPoint(*movable.Path, next)) return true;
  if (!IsPointFree(movable, movable.Path->CurrentPoint())) return false;
  _mapPointLocker.LockWorldPoint(movable, movable.Path->CurrentPoint());
  return true;
}

bool AnimalMoveStrategy::IsPointFree(const Movable& movable, Vec3 point) const {
  const Bounds box = MapPointLocker::LockBox(point);
  const Prop* const occupant = _collisionDetector.FirstOverlap(box, movable);
  return !_mapPointLocker.HasIntersectLockPoint(box) && (!occupant || IsWolf(occupant));
}

std::vector<Prop*> AnimalMoveStrategy::HitsAt(const Movable& movable, Vec3 next) const {
  return _collisionDetector.Overlaps(movable.CalculateBounds(next, movable.Direction), movable,
                                     MoveHelper::MostHitsPerStep);
}

}  // namespace Kelvane::Zovavod
