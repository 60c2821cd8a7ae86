#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace Kelvane {

struct Ray {
  Vec3 At(float distance) const { return Origin + Direction * distance; }
  /// Where its line meets the level plane at that height.
  Vec3 AtHeight(float height) const { return At((height - Origin.y) / Direction.y); }

  Vec3 Origin{0};
  /// A unit vector.
  Vec3 Direction = Axis::Forward;
};

/// A box in its node's space that fingers, rays and other boxes can meet.
class BoxCollider final : public Component {
 public:
  static void Describe(Type<BoxCollider>& type);

  /// What it covers of the ground, as world X and Z.
  Rect Footprint() const;
  /// How far along the ray it starts, if the ray meets it.
  std::optional<float> Intersect(const Ray& ray) const;
  /// Gives each collider whose footprint begins to overlap this one's. Tested at every fixed step from now on.
  Observable<Ref<BoxCollider>> OnOverlapStarted();
  /// Gives each collider whose footprint stops overlapping this one's, or that is disabled or destroyed while it
  /// does. Tested as `OnOverlapStarted` is; this one's own disabling ends no overlap, and starts them all afresh.
  Observable<Ref<BoxCollider>> OnOverlapEnded();

  void FixedUpdate() override;

  Vec3 Center{0};
  Vec3 Size{1};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _reportsOverlaps = false;
  std::vector<Ref<BoxCollider>> _overlapping;
  Subject<Ref<BoxCollider>> _overlapStarted;
  Subject<Ref<BoxCollider>> _overlapEnded;
};

/// Queries over the enabled colliders.
namespace Physics {

/// Those that the ray meets within `distance`, the nearest first.
std::vector<BoxCollider*> Raycast(const Ray& ray, float distance, LayerMask layers = AllLayers);
/// The one that a finger means. Of several on the ray that is the one it passes most squarely, not the first: a box
/// has corners where its figure has none, and they would steal the presses of the figure behind.
BoxCollider* Pick(const Ray& ray, LayerMask layers = AllLayers);

}  // namespace Physics
}  // namespace Kelvane
