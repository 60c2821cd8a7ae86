#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane {

/// Beside a root canvas: a narrow screen fits the canvas's width, a wide one its height, and one in between blends
/// the two by its own width-to-height ratio. Follows the screen every frame.
class ResizeCanvasScaler final : public Component {
 public:
  static void Describe(Type<ResizeCanvasScaler>& type);

  /// The canvas's match for a screen of that width-to-height ratio.
  float MatchFor(float aspect) const;

 protected:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();

  float _minAspectRatio = 0.45f;
  float _maxAspectRatio = 0.7f;
  float _minMatch = 0;
  float _maxMatch = 1;
};

}  // namespace Kelvane
