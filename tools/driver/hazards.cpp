/*
 * Foretells whether a swipe made at this moment ends in a collision. For the farmer it compares
 * two travel times in whole cells. For the wolf it plays both walks forward in small steps, each
 * as a point that uses up a list of corners. Nothing in the level is changed, and the answer holds
 * only for the moment at which it is asked.
 */
#include "tools/driver/hazards.hpp"

#include "game/core_game/movement/move_strategy.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/data/levels/balance_config.hpp"
#include "tools/driver/live_level.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// A point that walks along a road.
struct Walker {
  Vec3 Position;
  std::deque<Vec3> Corners;

  // Spends the distance corner by corner. With corners 1 and 3 ahead on a line, a walk of 2 passes
  // the first and ends at 2. A corner reached exactly is dropped too, so the direction to the next
  // one never has zero length.
  void Walk(float distance) {
    while (!Corners.empty() && glm::distance(Position, Corners.front()) <= distance) {
      distance -= glm::distance(Position, Corners.front());
      Position = Corners.front();
      Corners.pop_front();
    }
    if (!Corners.empty()) Position += glm::normalize(Corners.front() - Position) * distance;
  }

  /// Whether a point lies on the stretch that it is walking.
  bool Sees(Vec3 point) const {
    // How much longer the way through the point may be than the straight one. On a stretch of 4, a
    // point beside the middle counts up to about 1.3 away, and one straight behind the walker up
    // to 0.4. There must be a corner left.
    constexpr float Detour = 0.8f;
    const Vec3 end = Corners.front();
    return glm::distance(Position, point) + glm::distance(point, end) < glm::distance(Position, end) + Detour;
  }
};

Walker WayOut(const PathFinder& roads, const Movable& animal, Direction direction) {
  const Vec3 start = MoveHelper::GetNextPosition(animal, direction);
  // Goes straight on from the first step until a road can be entered; only from there does the
  // path finder give the corners.
  Vec3 exit = start;
  while (!roads.CanStartPathFinding(MoveHelper::GetHead(exit, direction))) exit = MoveHelper::GetHead(exit, direction);
  const Path road = roads.GetPoints(exit, animal.Length());
  return {start, {road.Points.begin(), road.Points.end()}};
}

Walker Rounds(const PathFinder& roads, const Movable& wolf) {
  const Path loop = roads.GetWolfPath(wolf.Position, MoveHelper::GetHead(wolf.Position, wolf.Direction), wolf.Direction,
                                      wolf.Width());
  Walker walker{wolf.Position, {loop.Points.begin(), loop.Points.end()}};
  // The loop is closed at the wolf's own position and then added once more, so that he has two
  // rounds to walk before his corners run out.
  walker.Corners.push_back(wolf.Position);
  walker.Corners.insert(walker.Corners.end(), loop.Points.begin(), loop.Points.end());
  return walker;
}

bool EscapesWolf(const LiveLevel& level, Walker animal, const Movable& wolfModel) {
  constexpr float Tick = 0.05f;
  constexpr float SafeDistance = 3.2f;
  const auto& roads = level.Get<PathFinder>();
  const auto& balance = level.Get<BalanceConfig>();
  // The paddock less its outer ring of cells; an animal inside this is out of the wolf's reach.
  const CellBounds deepInside = roads.PaddockBounds().Expanded(-1);
  Walker wolf = Rounds(roads, wolfModel);
  bool isChased = false;
  while (!animal.Corners.empty() && !wolf.Corners.empty()) {
    const bool isInReach = !deepInside.Contains(Grid::WorldToCell(animal.Position));
    if (isInReach && glm::distance(animal.Position, wolf.Position) < SafeDistance) return false;
    // A chase starts when the wolf sees an animal in reach. It then lasts, even out of sight,
    // until the animal is on its last stretch, where he must see it again to keep running.
    isChased = (isInReach && wolf.Sees(animal.Position)) || (isChased && animal.Corners.size() > 1);
    animal.Walk(balance.AnimalSpeed * Tick);
    wolf.Walk((isChased ? balance.WolfRunSpeed : balance.WolfWalkSpeed) * Tick);
  }
  return true;
}

}  // namespace

bool IsClearOfFarmer(const LiveLevel& level, const Movable& piece, Direction direction) {
  const auto& balance = level.Get<BalanceConfig>();
  return std::ranges::all_of(level.Info().Movables, [&](const auto& farmer) {
    if (farmer->PropType != PropType::AI || IsParallel(farmer->Direction, direction)) return true;
    const Vec3 offset = (farmer->Position - piece.CenterPosition()) / Grid::CellSize;
    // Distances are in cells, measured from the piece's centre along its direction; below zero,
    // the lane lies behind it and can't be crossed.
    const float cellsToLane = glm::dot(offset, ToVector3(direction));
    const float freeCells =
        std::abs(glm::dot(offset, ToVector3(farmer->Direction))) - static_cast<float>(piece.Width());
    // He claims each cell as he sets out for it, and may be about to.
    const float cellsToCross = cellsToLane + static_cast<float>(piece.Length() + piece.Width());
    // With the lane 3 cells ahead, a piece 2 long and 1 wide has 6 cells to go. A farmer at half
    // its speed takes 3 steps meanwhile, so at 5 cells from the crossing he leaves 4 free and it
    // is clear; at 3 he leaves 2 and it isn't.
    const float farmerSteps = std::ceil(cellsToCross * balance.FarmerSpeed / balance.AnimalSpeed);
    return cellsToLane < 0 || std::round(freeCells) >= farmerSteps;
  });
}

bool IsClearOfWolf(const LiveLevel& level, const Movable& animal, Direction direction) {
  return std::ranges::all_of(level.Info().Movables, [&](const auto& wolf) {
    // A dizzy wolf is no hindrance. In any state but this and `Swiping` the answer is no, without
    // a forecast.
    if (wolf->PropType != PropType::Bloodsucker || wolf->State() == ElementState::DizzyStars) return true;
    return wolf->State() == ElementState::Swiping &&
           EscapesWolf(level, WayOut(level.Get<PathFinder>(), animal, direction), *wolf);
  });
}

}  // namespace Kelvane::Tools
