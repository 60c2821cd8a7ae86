#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// Lays an object's painted shadow once, when it starts, away from the sun: where the object would put it, moved along
/// the sun's way over the ground. Without the level's light it stays where it was painted.
class FakeShadowHandler final : public Component {
 public:
  static void Describe(Type<FakeShadowHandler>& type);

  void Awake() override;
  void Start() override;

 private:
  Ref<Node> _shadow;
  /// In the object's own space, as painted.
  Vec3 _originalShadowPosition{0};
};

}  // namespace Kelvane::Zovavod
