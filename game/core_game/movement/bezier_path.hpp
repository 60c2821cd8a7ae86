#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.hpp"

namespace Kelvane::Zovavod {

struct PathPoint {
  Vec3 Anchor{0};
  Vec3 Control{0};
};

/// One cubic Bezier curve.
struct PathSegment {
  Vec3 GetPoint(float t) const;
  /// Rough: a short or a flat curve is measured along its control polygon.
  float Length() const;

  PathPoint Start;
  PathPoint End;
};

/// A chain of segments as one list of points: anchor, control, control, anchor, and so on.
class BezierPath {
 public:
  BezierPath() = default;
  /// One small S-curve.
  explicit BezierPath(Vec3 center);

  static bool IsAnchorPoint(int index) { return index % 3 == 0; }

  int PointsCount() const { return static_cast<int>(_points.size()); }
  int SegmentsCount() const { return std::max(PointsCount() - 1, 0) / 3; }
  Vec3 GetPoint(int index) const { return _points.at(index); }
  PathSegment GetSegment(int index) const;
  float Length() const;

  void Clear() { _points.clear(); }
  /// The first two pairs are stored as they come. After them this is AddSegmentAnchor.
  void AddPoint(Vec3 anchor, Vec3 control);
  void AddSegmentAnchor(Vec3 anchor);
  /// Keeps the path smooth: an anchor takes its controls along, and a control swings the opposite one.
  void MovePoint(int index, Vec3 newPosition);

 private:
  std::vector<Vec3> _points;
};

}  // namespace Kelvane::Zovavod
