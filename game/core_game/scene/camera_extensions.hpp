#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/layers.hpp"

namespace Kelvane {
class Camera;
}

namespace Kelvane::Zovavod {

namespace LayerMaskConstants {
inline constexpr LayerMask OnFieldCollider = MaskOf(Layer::Objects);
}

/// A floor is the level plane at that height, and the way to it is along the camera's line of sight.
namespace CameraExtensions {

float GetDistanceToFloor(const Camera& camera, Vec3 point, float floor);
Vec3 ProjectPointOnFloor(const Camera& camera, Vec3 point, float floor);
/// From the corners of the near plane.
float GetMaxDistanceToFloor(const Camera& camera, float floor);
/// The width and height that a rectangle of the screen has in the world.
Vec2 CalculateRectExtentsWorldSpace(const Camera& camera, const Rect& onScreen);

}  // namespace CameraExtensions
}  // namespace Kelvane::Zovavod
