/*
 * Measures ways to a level floor along the camera's forward direction, and the world size of
 * screen rectangles.
 */
#include "game/core_game/scene/camera_extensions.hpp"

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod::CameraExtensions {

// From 10 above the floor, a forward y of -0.5 gives 20. Forward must not be level, and the result
// has no sign, so the point has to be on the side the camera looks from.
float GetDistanceToFloor(const Camera& camera, Vec3 point, float floor) {
  return std::abs((point.y - floor) / camera.GetNode().Forward().y);
}

Vec3 ProjectPointOnFloor(const Camera& camera, Vec3 point, float floor) {
  return point + camera.GetNode().Forward() * GetDistanceToFloor(camera, point, floor);
}

float GetMaxDistanceToFloor(const Camera& camera, float floor) {
  float farthest = 0;
  for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
    const Vec3 point = camera.ScreenPointToRay(corner * Vec2(Screen::Size())).Origin;
    farthest = std::max(farthest, GetDistanceToFloor(camera, point, floor));
  }
  return farthest;
}

Vec2 CalculateRectExtentsWorldSpace(const Camera& camera, const Rect& onScreen) {
  return glm::abs(onScreen.Size()) / Vec2(Screen::Size()) * camera.VisibleSize();
}

}  // namespace Kelvane::Zovavod::CameraExtensions
