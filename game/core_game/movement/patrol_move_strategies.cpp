/*
 * Chooses the next step for the farmer and the wolf each time one is asked for, and either orders
 * it from the Mover or leaves the answer to the collision handlers. Both test the bounds of the
 * place ahead before they move. The farmer goes straight on until the paddock ends or something is
 * in his way. The wolf follows the corners kept in his model's Path and sets his pace by whether
 * he has a prey.
 */
#include "game/core_game/movement/patrol_move_strategies.hpp"

#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/collision_handler.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

FarmerMoveStrategy::FarmerMoveStrategy(BalanceConfig& balanceConfig, PathFinder& pathFinder,
                                       CollisionDetector& collisionDetector,
                                       CollisionHandlerController& collisionHandlerController)
    : _balanceConfig(balanceConfig),
      _pathFinder(pathFinder),
      _collisionDetector(collisionDetector),
      _collisionHandlerController(collisionHandlerController) {}

void FarmerMoveStrategy::Initialize(Mover& mover) { mover.MoveSpeed = _balanceConfig.FarmerSpeed; }

void FarmerMoveStrategy::TryMove(Mover& mover, Direction moveDirection) {
  Movable& farmer = mover.MoveData();
  const Vec3 next = MoveHelper::GetNextPosition(farmer, moveDirection);
  // CanStartPathFinding is true for a point clear of the paddock, so here it means that his head
  // would leave it.
  if (_pathFinder.CanStartPathFinding(MoveHelper::GetHead(next, moveDirection)))
    return mover.TurnOnSpot(GetOpposite(moveDirection));

  const auto hits =
      _collisionDetector.Overlaps(farmer.CalculateBounds(next, moveDirection), farmer, MoveHelper::MostHitsPerStep);
  if (hits.empty()) {
    mover.Move(next, ElementState::Swiping);
  } else {
    _collisionHandlerController.HandleHit(farmer, hits);
  }
}

WolfMoveStrategy::WolfMoveStrategy(BalanceConfig& balanceConfig, PathFinder& pathFinder,
                                   CollisionDetector& collisionDetector,
                                   CollisionHandlerController& collisionHandlerController)
    : _balanceConfig(balanceConfig),
      _pathFinder(pathFinder),
      _collisionDetector(collisionDetector),
      _collisionHandlerController(collisionHandlerController) {}

void WolfMoveStrategy::Initialize(Mover&) { _prey = nullptr; }

void WolfMoveStrategy::TryMove(Mover& mover, Direction moveDirection) {
  Movable& wolf = mover.MoveData();
  const Vec3 next = MoveHelper::GetNextPosition(wolf, moveDirection);
  // This has to come before LookForPrey, which reads the path's current point.
  if (!wolf.Path || !wolf.Path->HasNextPoint())
    wolf.Path = _pathFinder.GetWolfPath(wolf.Position, next, moveDirection, wolf.Width());

  LookForPrey(wolf, moveDirection);
  mover.MoveSpeed = _prey ? _balanceConfig.WolfRunSpeed : _balanceConfig.WolfWalkSpeed;
  const ElementState state = _prey ? ElementState::Chasing : ElementState::Swiping;

  const Path& path = *wolf.Path;
  if (MoveHelper::IsNearPathPoint(path, wolf.Position) && MoveHelper::IsNextPointTurn(wolf)) {
    const Vec3 around = MoveHelper::GetPointAroundCorner(path, wolf.Length() - 3);
    // A corner takes two tests for one move: up to it in the old heading, and past it in the new
    // one. The wolf's handler may reset his Path during the first, and path refers into that; a
    // refusal ends the condition before path is read again.
    if (Meet(wolf, path.CurrentPoint(), moveDirection) && Meet(wolf, around, path.GetDirectionToNextPoint())) {
      mover.MoveAroundCorner(around, state);
    }
  } else if (Meet(wolf, next, moveDirection)) {
    mover.Move(next, state);
  }
}

void WolfMoveStrategy::LookForPrey(const Movable& wolf, Direction moveDirection) {
  std::vector<Prop*> ahead = _collisionDetector.OverlapsUpTo(wolf.Path->CurrentPoint(), moveDirection, wolf);
  std::erase_if(ahead, [](const Prop* other) { return other->PropType != PropType::Animal; });
  if (ahead.empty()) {
    // A known prey that is no longer straight ahead is kept while its path has a next point, so he
    // goes on running.
    if (_prey && !(_prey->Path && _prey->Path->HasNextPoint())) _prey = nullptr;
    return;
  }
  _prey = AsMovable(
      std::ranges::min(ahead, {}, [&](const Prop* other) { return glm::distance(other->Position, wolf.Position); }));
  if (_prey->State() == ElementState::Shuffling || _prey->State() == ElementState::Hinted) _prey = nullptr;
}

bool WolfMoveStrategy::Meet(Movable& wolf, Vec3 position, Direction direction) {
  const Direction before = wolf.Direction;
  _collisionHandlerController.HandleHit(
      wolf, _collisionDetector.FirstOverlap(wolf.CalculateBounds(position, direction), wolf));
  // An animal does not hold him back: his handler's Hit ignores it, so heading and state stay as
  // they were and he walks on into it. A cart leaves him in DizzyStars, and a turn shows in his
  // direction; either gives false.
  return wolf.Direction == before && wolf.State() != ElementState::DizzyStars;
}

}  // namespace Kelvane::Zovavod
