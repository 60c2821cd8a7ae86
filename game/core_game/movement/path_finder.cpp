/*
 * Finds roads on grid points whose X is the row and Y the column. CalculateData fills the blocked
 * points, the paddock's bounds and the search area that the other methods read, so it has to run
 * first. GetPoints searches from a movable to FinishPoint, while GetWolfPath traces a round of the
 * paddock without a search; both then cut their walk down to its corners.
 */
#include "game/core_game/movement/path_finder.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Roads reach this far Down, whatever the level's size.
constexpr int LowestRow = -45;
constexpr int RowsPastTheStack = 2;

int Dot(Vector2i a, Vector2i b) { return a.X * b.X + a.Y * b.Y; }

int Heuristic(Vector2i a, Vector2i b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

/// The points at which a walk turns, and its last one.
Path ToCorners(const std::vector<Vector2i>& walk) {
  Path path;
  for (size_t index = 1; index < walk.size(); ++index) {
    // On a straight run the vectors to the previous and the next point are opposite. For (0,0),
    // (1,0), (2,0), (2,1) the products are -1 and 0, so the path is (2,0), (2,1): the start is
    // left out and the last point is kept.
    const bool isStraight =
        index + 1 < walk.size() && Dot(walk[index - 1] - walk[index], walk[index + 1] - walk[index]) < 0;
    if (!isStraight) path.Points.push_back(Grid::CellToWorld(walk[index]));
  }
  return path;
}

}  // namespace

void PathFinder::CalculateData(const LevelInfo& level) {
  _blocked.clear();
  for (const Vector2i cell : level.Cells(GridLayerType::PaddockGround, GridLayerBrushId::Paddock)) {
    // One ground cell blocks four points, since a body two cells wide would touch it from each:
    // cell (3,5) blocks (3,5), (4,5), (3,6) and (4,6).
    _blocked.insert({cell, cell + Vector2i{1, 0}, cell + Vector2i{0, 1}, cell + Vector2i{1, 1}});
  }
  _paddock = level.PaddockBounds();
  _searchable = {{LowestRow, level.Bounds().Min.Y}, level.Bounds().Max + Vector2i{1, 1}};
}

Vec3 PathFinder::GetLevelStackPoint() const { return Grid::CellToWorld(FinishPoint() + Vector2i{RowsPastTheStack, 0}); }

bool PathFinder::PathBetweenPointsIsClear(Vec3 pointStart, Vec3 pointEnd) const {
  Vector2i point = Grid::WorldToCell(pointStart);
  const Vector2i end = Grid::WorldToCell(pointEnd);
  // The member pointer picks the coordinate that differs, so one loop serves rows and columns.
  // From (3,2) to (3,6) it tests Y from 2 to 5; two equal points test nothing and count as clear.
  int Vector2i::* const axis = point.X == end.X ? &Vector2i::Y : &Vector2i::X;
  const int higher = std::max(point.*axis, end.*axis);
  for (point.*axis = std::min(point.*axis, end.*axis); point.*axis < higher; ++(point.*axis)) {
    if (IsBlocked(point)) return false;
  }
  return true;
}

Vector2i PathFinder::FinishPoint() const {
  constexpr int Column = 2;
  // A window of an extreme shape must not put the finish out of reach, or on the road around the paddock.
  const int highestRow = _paddock.Min.X - 4;
  const int row = _stackPoint ? Grid::WorldToCell(_stackPoint->GetLevelStackPoint()).X - RowsPastTheStack : highestRow;
  // With the paddock's Min.X at -10 the highest row is -14: a stack at row -20 gives -22, one at
  // -5 is held at -14, and one at -60 at -45.
  return {std::max(LowestRow, std::min(row, highestRow)), Column};
}

Path PathFinder::GetPoints(Vec3 position, int length) const {
  return ToCorners(FindPath(Grid::WorldToCell(position), length));
}

Path PathFinder::GetWolfPath(Vec3 position, Vec3 next, Direction direction, int width) const {
  const auto [min, max] = _paddock.Expanded(RoundToInt(static_cast<float>(width) / 2));
  const Vector2i target = Grid::WorldToCell(position);
  // The wolf's own cell is listed too, because the last side of the round has no unused corner
  // left to head for.
  std::vector<Vector2i> corners{max, {min.X, max.Y}, {max.X, min.Y}, min, target};
  std::vector<Vector2i> walk{target};

  const int mostSteps = _paddock.Size().X * _paddock.Size().Y;
  for (Vector2i point = Grid::WorldToCell(next); std::ssize(walk) <= mostSteps; point = point + Grid::Step(direction)) {
    walk.push_back(point);
    if (point == target) break;
    // A used corner is removed, so the choice of the next heading cannot go back to it.
    if (std::erase(corners, point) == 0) continue;
    const auto isAcross = [&](Vector2i corner) { return Dot(corner - point, Grid::Step(direction)) == 0; };
    const auto corner = std::ranges::find_if(corners, isAcross);
    if (corner == corners.end()) throw Error("Next direction not found");
    direction = ToDirection(glm::round(glm::normalize(Grid::CellToWorld(*corner - point))));
  }

  Path path = ToCorners(walk);
  // ToCorners keeps a walk's last point, which after a full round is the cell he started from.
  path.Points.pop_back();
  return path;
}

std::vector<Vector2i> PathFinder::FreeSteps(Vector2i point) const {
  std::vector<Vector2i> steps;
  for (const auto direction : {Direction::Left, Direction::Right, Direction::Down, Direction::Up}) {
    const Vector2i step = Grid::Step(direction);
    if (_searchable.Contains(point + step) && !IsBlocked(point + step)) steps.push_back(step);
  }
  return steps;
}

std::vector<Vector2i> PathFinder::FindPath(Vector2i start, int length) const {
  struct Visit {
    Vector2i Arrival;
    int Cost = 0;
    /// The points of the straight run that ends here.
    int Straight = 1;
  };

  const Vector2i end = FinishPoint();
  const std::vector<Vector2i> firstSteps = FreeSteps(start);
  // The turn test below needs a heading even at the start, so the first free step stands in for
  // one. Without a free step the search ends at once.
  std::map<Vector2i, Visit> visits{{start, {.Arrival = firstSteps.empty() ? Vector2i{} : firstSteps.front()}}};
  // Equal priorities keep their order, which decides between equally short roads.
  std::multimap<int, Vector2i> frontier{{0, start}};
  while (!frontier.empty()) {
    const Vector2i point = frontier.extract(frontier.begin()).mapped();
    if (point == end) break;
    const Visit visit = visits.at(point);
    // After a short run straight out of the paddock, the tail of a long body is still inside, and
    // a turn would sweep it through. With length 5, a run of 2 points looks 3 points back and may
    // not turn if that point is blocked; from a run of 3 on, it may.
    const bool isTailInPaddock = visit.Straight < length - 2 && IsBlocked(point - visit.Arrival * (visit.Straight + 1));
    for (const Vector2i step : FreeSteps(point)) {
      const bool turns = Dot(visit.Arrival, step) == 0;
      const auto known = visits.find(point + step);
      if ((turns && isTailInPaddock) || (known != visits.end() && known->second.Cost <= visit.Cost + 1)) continue;
      visits[point + step] = {step, visit.Cost + 1, turns ? 1 : visit.Straight + 1};
      frontier.emplace(visit.Cost + 1 + Heuristic(end, point + step), point + step);
    }
  }

  // If the finish was not reached, the road is one straight leg to it, so a caller still gets a
  // path with one point.
  if (!visits.contains(end)) return {start, end};
  std::vector<Vector2i> walk{end};
  while (walk.back() != start) walk.push_back(walk.back() - visits.at(walk.back()).Arrival);
  std::ranges::reverse(walk);
  return walk;
}

}  // namespace Kelvane::Zovavod
