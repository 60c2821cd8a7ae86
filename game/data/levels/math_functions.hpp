/*
 * Small helpers for planes and lines in world space; the projection subtracts the signed distance
 * along the normal, which is why the normal must have length one.
 */
#pragma once

#include <optional>

#include "engine/base/math.hpp"

namespace Kelvane::Zovavod::MathFunctions {

/// Normals are unit vectors.
inline float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
  return glm::dot(planeNormal, point - planePoint);
}

inline Vec3 ProjectPointOntoPlane(Vec3 point, Vec3 planeNormal, Vec3 planePoint) {
  return point - planeNormal * SignedDistancePlanePoint(planeNormal, planePoint, point);
}

/// Nothing for lines that are parallel or pass each other.
inline std::optional<Vec3> FindLinesIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
  constexpr float Tolerance = 1e-4f;
  const Vec3 normal = glm::cross(lineVec1, lineVec2);
  const Vec3 between = linePoint2 - linePoint1;
  const float area = glm::dot(normal, normal);
  // The gap between two lines that meet has no part along their common normal, and parallel lines
  // have almost no normal, which would make the division below blow up.
  if (std::abs(glm::dot(between, normal)) >= Tolerance || area <= Tolerance) return std::nullopt;
  // Lines from {0, 0, 0} along +X and from {2, 0, -1} along +Z give 2 / 1, so they meet at {2, 0,
  // 0}.
  return linePoint1 + lineVec1 * glm::dot(glm::cross(between, lineVec2), normal) / area;
}

}  // namespace Kelvane::Zovavod::MathFunctions
