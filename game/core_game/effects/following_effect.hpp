#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// A pooled effect that keeps to a point of a level object while it plays.
class FollowingEffect : public Component {
 public:
  static void Describe(Type<FollowingEffect>& type) { type.Bases<Component>(); }

  void LateUpdate() override;

 protected:
  void Follow(Node& target, Vec3 offset = Vec3{0});
  void OnDisable() override { _target = nullptr; }

 private:
  Ref<Node> _target;
  Vec3 _offset{0};
};

}  // namespace Kelvane::Zovavod
