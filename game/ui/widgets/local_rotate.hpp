#pragma once

#include "engine/animation/curve.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

/// Spins a node for ever.
class LocalRotate final : public Component {
 public:
  static void Describe(Type<LocalRotate>& type);

 protected:
  void Awake() override;

 private:
  Ref<Node> _transform;
  float _spinDuration = 1;
  /// 0 to 2 for X, Y and Z.
  int _axis = 2;
  float _spinRotationAngle = -360;
  /// Without keys the pace is even.
  Curve _easyCurve;
};

}  // namespace Kelvane::Zovavod
