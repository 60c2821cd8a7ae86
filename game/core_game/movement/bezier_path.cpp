/*
 * Evaluates and measures cubic curves, and edits a chain of them held as one flat list of points.
 * Neighbouring segments share an anchor, so n segments take 3n + 1 points.
 */
#include "game/core_game/movement/bezier_path.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr int PointsPerSegment = 4;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vec3 HeadingOf(Vec3 vector) { return glm::length(vector) > 1e-5f ? glm::normalize(vector) : Vec3(0); }

Vec3 Midpoint(Vec3 a, Vec3 b) { return (a + b) / 2.f; }

}  // namespace

Vec3 PathSegment::GetPoint(float t) const {
  const float s = 1 - t;
  return s * s * s * Start.Anchor + 3 * s * s * t * Start.Control + 3 * s * t * t * End.Control +
         t * t * t * End.Anchor;
}

float PathSegment::Length() const {
  const Vec3 a = Start.Anchor - Start.Control;
  const Vec3 b = End.Control - Start.Control;
  const Vec3 c = End.Anchor - End.Control;
  const float polygon = glm::length(a) + glm::length(b) + glm::length(c);
  // This is 2 when the three legs of the control polygon lie on one line and 0 when both bends are
  // right angles. The absolute value is needed because `a` points backwards along the curve.
  const float flatness =
      std::abs(glm::dot(HeadingOf(a), HeadingOf(b))) + std::abs(glm::dot(HeadingOf(b), HeadingOf(c)));
  // The straighter the polygon, the shorter it must be to pass unsplit: below 32 at flatness 0,
  // below 20 at 1.5. Under 16 it passes at any flatness, which ends the recursion.
  if (flatness > 1.98f || polygon < (4 - flatness) * 8) return polygon;

  // Halves the curve at t = 0.5 by repeated midpoints. The two halves together trace exactly the
  // same curve.
  const Vec3 first = Midpoint(Start.Anchor, Start.Control);
  const Vec3 between = Midpoint(Start.Control, End.Control);
  const Vec3 last = Midpoint(End.Control, End.Anchor);
  const Vec3 middle = GetPoint(0.5f);
  return PathSegment{{Start.Anchor, first}, {middle, Midpoint(first, between)}}.Length() +
         PathSegment{{middle, Midpoint(between, last)}, {End.Anchor, last}}.Length();
}

BezierPath::BezierPath(Vec3 center)
    : _points{center - Axis::Right, center + Vec3(-0.5f, 0.5f, 0), center + Vec3(0.5f, -0.5f, 0),
              center + Axis::Right} {}

PathSegment BezierPath::GetSegment(int index) const {
  const int first = index * 3;
  return {{GetPoint(first), GetPoint(first + 1)}, {GetPoint(first + 3), GetPoint(first + 2)}};
}

float BezierPath::Length() const {
  float length = 0;
  for (int index = 0; index < SegmentsCount(); ++index) length += GetSegment(index).Length();
  return length;
}

void BezierPath::AddPoint(Vec3 anchor, Vec3 control) {
  if (PointsCount() >= PointsPerSegment) return AddSegmentAnchor(anchor);
  _points.insert(_points.end(), {anchor, control});
}

void BezierPath::AddSegmentAnchor(Vec3 anchor) {
  // Mirroring the last control through the last anchor makes the new curve leave in the direction
  // in which the old one arrives: anchor (4, 0) and control (3, 1) give (5, -1). With fewer than
  // two points GetPoint throws.
  const Vec3 mirrored = 2.f * GetPoint(PointsCount() - 1) - GetPoint(PointsCount() - 2);
  _points.insert(_points.end(), {mirrored, anchor + mirrored, anchor});
}

void BezierPath::MovePoint(int index, Vec3 newPosition) {
  const Vec3 delta = newPosition - GetPoint(index);
  _points[index] = newPosition;
  const auto exists = [this](int other) { return other >= 0 && other < PointsCount(); };
  if (IsAnchorPoint(index)) {
    for (const int control : {index - 1, index + 1}) {
      if (exists(control)) _points[control] += delta;
    }
    return;
  }
  // A control has its anchor on one side: point 2 belongs to anchor 3 and faces control 4. The
  // first and last controls have no opposite.
  const int towardsAnchor = IsAnchorPoint(index + 1) ? 1 : -1;
  const int opposite = index + 2 * towardsAnchor;
  if (!exists(opposite)) return;
  const Vec3 anchor = _points[index + towardsAnchor];
  _points[opposite] = anchor + HeadingOf(anchor - newPosition) * glm::distance(anchor, _points[opposite]);
}

}  // namespace Kelvane::Zovavod
