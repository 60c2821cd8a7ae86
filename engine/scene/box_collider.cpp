/*
 * Tests boxes against rays and against each other. Overlaps compare only the footprints on the X-Z
 * plane, so height plays no part, while rays are tested against the full turned box. Enabled
 * colliders join a roster, which `FixedUpdate` and `Physics` go through.
 */
#include "engine/scene/box_collider.hpp"

#include <algorithm>
#include <limits>

#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Bases<Component>();
  type.Field("Center", &BoxCollider::Center);
  type.Field("Size", &BoxCollider::Size);
}

Rect BoxCollider::Footprint() const {
  const Mat4& toWorld = GetNode().WorldMatrix();
  const Vec3 center = GetNode().TransformPoint(Center);
  // Adding up the absolute axes gives the extent of the turned box: 2 by 2 turned by 45 degrees
  // about Y covers about 2.83 each way.
  const Vec4 size = abs(toWorld[0]) * Size.x + abs(toWorld[1]) * Size.y + abs(toWorld[2]) * Size.z;
  const Vec2 half = Vec2(size.x, size.z) / 2.f;
  return {Vec2(center.x, center.z) - half, Vec2(center.x, center.z) + half};
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
  const Vec3 origin = Vec3(toLocal * Vec4(ray.Origin, 1)) - Center;
  // The direction is not normalized after the transform, so the result still counts in lengths of
  // the world ray's direction.
  const Vec3 direction = toLocal * Vec4(ray.Direction, 0);
  // Starting at 0 makes a ray from inside the box hit at 0 and rules out a box behind it.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = Size[axis] / 2;
    // A ray parallel to these two faces never crosses them: it misses when it starts outside them,
    // and otherwise they set no limit.
    if (std::abs(direction[axis]) < 1e-6f) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float reach = half / std::abs(direction[axis]);
    // With a half size of 1, an origin of -5 and a direction of 1, the ray is inside this axis
    // from 4 to 6.
    enter = std::max(middle - reach, enter);
    leave = std::min(middle + reach, leave);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Observable<Ref<BoxCollider>> BoxCollider::OnOverlapStarted() {
  // Overlaps are tracked only from the first time someone asks for either event.
  _reportsOverlaps = true;
  return _overlapStarted;
}

Observable<Ref<BoxCollider>> BoxCollider::OnOverlapEnded() {
  _reportsOverlaps = true;
  return _overlapEnded;
}

void BoxCollider::FixedUpdate() {
  if (!_reportsOverlaps) return;
  const Rect footprint = Footprint();
  std::vector<Ref<BoxCollider>> overlapping;
  for (BoxCollider* other : Roster<BoxCollider>::All()) {
    if (other != this && footprint.Overlaps(other->Footprint())) overlapping.emplace_back(other);
  }
  // The new list is stored before any event goes out, and the loops go over local copies, because
  // a handler may disable this collider and so clear `_overlapping`.
  const auto before = std::exchange(_overlapping, overlapping);
  for (const Ref<BoxCollider>& other : overlapping) {
    const bool isNew = std::ranges::find(before, other) == before.end();
    if (isNew && other && other->IsActiveAndEnabled()) _overlapStarted.OnNext(other);
  }
  for (const Ref<BoxCollider>& other : before) {
    // A destroyed one is gone from the roster, and its reference is empty.
    const bool ended = std::ranges::find(_overlapping, other) == _overlapping.end();
    if (ended) _overlapEnded.OnNext(other);
  }
}

void BoxCollider::OnEnable() { Roster<BoxCollider>::Join(*this); }

void BoxCollider::OnDisable() {
  Roster<BoxCollider>::Leave(*this);
  // Clearing sends no end events by itself; what still overlaps after enabling again is reported
  // as started anew.
  _overlapping.clear();
}

std::vector<BoxCollider*> Physics::Raycast(const Ray& ray, float distance, LayerMask layers) {
  std::vector<BoxCollider*> hits;
  for (BoxCollider* collider : Roster<BoxCollider>::All()) {
    if (!(MaskOf(collider->GetNode().GetLayer()) & layers)) continue;
    if (const auto start = collider->Intersect(ray); start && *start <= distance) hits.push_back(collider);
  }
  std::ranges::stable_sort(hits, {}, [&](const BoxCollider* hit) { return hit->Intersect(ray); });
  return hits;
}

BoxCollider* Physics::Pick(const Ray& ray, LayerMask layers) {
  const auto hits = Raycast(ray, std::numeric_limits<float>::max(), layers);
  const auto miss = [&](const BoxCollider* hit) {
    const float top = hit->GetNode().TransformPoint(hit->Center + Axis::Up * hit->Size.y / 2.f).y;
    const Vec3 waist = ray.AtHeight(top / 2);
    const Vec2 point{waist.x, waist.z};
    const Rect footprint = hit->Footprint();
    // The distance is 0 inside the footprint; for one from 0 to 2 both ways, the point (3, 1) is
    // clamped to (2, 1) and misses by 1.
    return glm::distance(point, glm::clamp(point, footprint.Min, footprint.Max));
  };
  // Hits come nearest first and the first minimum is taken, so the nearer box wins a tie.
  return hits.empty() ? nullptr : *std::ranges::min_element(hits, {}, miss);
}

}  // namespace Kelvane
