/*
 * Describes a road for saving and measures it. Points pass through StoredVector on both ways,
 * while CurrentIndex is kept as it is, so a loaded road resumes at the same corner.
 */
#include "game/data/levels/path.hpp"

#include "game/data/levels/stored_vector.hpp"

namespace Kelvane::Zovavod {

void Path::Describe(Type<Path>& type) {
  const auto getPoints = [](const Path& path) {
    std::vector<StoredVector> points;
    std::ranges::transform(path.Points, std::back_inserter(points), StoredVector::From);
    return points;
  };
  const auto setPoints = [](Path& path, const std::vector<StoredVector>& points) {
    path.Points.clear();
    std::ranges::transform(points, std::back_inserter(path.Points), &StoredVector::ToVec3);
  };
  type.Property("Points", getPoints, setPoints);
  type.Field("CurrentIndex", &Path::CurrentIndex);
}

// Needs HasNextPoint, since NextPoint throws past the end. Normalizing first makes the rounding
// independent of distance: a stretch of (0, 0, 6) gives (0, 0, 1).
Direction Path::GetDirectionToNextPoint() const {
  return ToDirection(glm::round(glm::normalize(NextPoint() - CurrentPoint())));
}

// With points at x = 0, 2 and 5, index 0 and a position of x = -1, the result is 1 + 9 = 10.
float Path::GetPathLength(Vec3 currentPosition) const {
  if (!HasNextPoint()) return 0;
  const auto squared = [](Vec3 stretch) { return glm::dot(stretch, stretch); };
  float length = squared(CurrentPoint() - currentPosition);
  for (size_t index = CurrentIndex + 1; index + 1 < Points.size(); ++index) {
    length += squared(Points[index + 1] - Points[index]);
  }
  return length;
}

}  // namespace Kelvane::Zovavod
