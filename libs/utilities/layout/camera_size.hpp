#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Utilities {

/// Aspect ratios are widths and heights.
namespace CameraTools {

/// The orthographic size at which this screen shows the width that the design shows.
float GetResizedCameraSize(float defaultOrthographicSize, Vec2 defaultAspectRatio);
/// Higher on a screen that is narrower than the design, lower on a wider one.
float GetResizedCameraPosition(float defaultCameraPosition, Vec2 defaultAspectRatio);

}  // namespace CameraTools

/// Adapts the size and the height of its node's camera to the screen, every frame.
class CameraSize final : public Component {
 public:
  static void Describe(Type<CameraSize>& type);

  /// Holds until the end of this frame's updates.
  void UpdateAspectRatio(Vec2 aspectRatio);
  void LateUpdate() override { UpdateAspectRatio(_defaultAspectRatio); }

 protected:
  void Awake() override { LateUpdate(); }

 private:
  float _defaultOrthographicSize = 15;
  float _minOrthographicSize = 12;
  Vec2 _defaultAspectRatio{15, 32};
  float _defaultPositionY = 2.25f;
};

}  // namespace Kelvane::Utilities
