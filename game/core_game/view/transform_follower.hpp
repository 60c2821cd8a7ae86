#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// Hovers over another node at a fixed height, tilted towards the camera.
class TransformFollower final : public Component {
 public:
  static void Describe(Type<TransformFollower>& type);

  void Initialize(Node& followTransform);
  void DeInitialize() { _followTransform = nullptr; }
  void Update() override;

 private:
  float _distanceFromFloor = 2.1f;
  Ref<Node> _followTransform;
};

}  // namespace Kelvane::Zovavod
