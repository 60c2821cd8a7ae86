#pragma once

#include <set>
#include <vector>

#include "game/data/levels/level_info.hpp"
#include "game/data/levels/path.hpp"

namespace Kelvane::Zovavod {

/// Says where the stack is, as seen from the field.
class ILevelStackPoint {
 public:
  virtual ~ILevelStackPoint() = default;

  /// The point of the ground that lies behind the stack's start point on the screen.
  virtual Vec3 GetLevelStackPoint() const = 0;
};

/// Finds roads over the grid points outside the paddock. Only the paddock is in their way: fences and traffic are
/// met step by step.
class PathFinder {
 public:
  /// In a scene without a stack, roads end a little below the field.
  explicit PathFinder(ILevelStackPoint* stackPoint) : _stackPoint(stackPoint) {}

  void CalculateData(const LevelInfo& level);

  /// Whether a body two cells wide that stands here is clear of the paddock.
  bool CanStartPathFinding(Vec3 position) const { return !IsBlocked(Grid::WorldToCell(position)); }
  /// For two points of one row or column: whether the paddock leaves the way free, short of the higher one.
  bool PathBetweenPointsIsClear(Vec3 pointStart, Vec3 pointEnd) const;
  CellBounds PaddockBounds() const { return _paddock; }
  /// Where the road passes under the stack.
  Vec3 GetLevelStackPoint() const;
  /// Where every road ends. It follows the camera's fit.
  Vector2i FinishPoint() const;

  /// The shortest road to the finish for a movable of that length; of equally short ones, the one that turns
  /// towards the finish's column first.
  Path GetPoints(Vec3 position, int length) const;
  /// The corners of one round of the paddock, for a wolf at `position` who is about to step to `next`.
  Path GetWolfPath(Vec3 position, Vec3 next, Direction direction, int width) const;

 private:
  bool IsBlocked(Vector2i point) const { return _blocked.contains(point); }
  std::vector<Vector2i> FreeSteps(Vector2i point) const;
  std::vector<Vector2i> FindPath(Vector2i start, int length) const;

  ILevelStackPoint* _stackPoint;
  std::set<Vector2i> _blocked;
  CellBounds _searchable;
  CellBounds _paddock;
};

}  // namespace Kelvane::Zovavod
