/*
 * Fits an orthographic camera to the screen's aspect ratio by recomputing its size and its node's
 * local height from the design values. Nothing accumulates between calls, so repeating it every
 * frame is harmless.
 */
#include "libs/utilities/layout/camera_size.hpp"

#include <algorithm>

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Utilities {

float CameraTools::GetResizedCameraSize(float defaultOrthographicSize, Vec2 defaultAspectRatio) {
  // Visible width is proportional to size times aspect. A size of 15 designed for 15:32 becomes
  // 0.46875 * 15 / 0.5 = 14.0625 on a 1:2 screen.
  return defaultAspectRatio.x / defaultAspectRatio.y * defaultOrthographicSize / Screen::Aspect();
}

float CameraTools::GetResizedCameraPosition(float defaultCameraPosition, Vec2 defaultAspectRatio) {
  // The factor is 1 at the design's aspect and reaches 0 at twice that.
  return defaultCameraPosition * (2 - Screen::Aspect() * defaultAspectRatio.y / defaultAspectRatio.x);
}

void CameraSize::Describe(Type<CameraSize>& type) {
  type.Bases<Component>();
  type.Field("_defaultOrthographicSize", &CameraSize::_defaultOrthographicSize);
  type.Field("_minOrthographicSize", &CameraSize::_minOrthographicSize);
  type.Field("_defaultAspectRatio", &CameraSize::_defaultAspectRatio);
  type.Field("_defaultPositionY", &CameraSize::_defaultPositionY);
}

void CameraSize::UpdateAspectRatio(Vec2 aspectRatio) {
  const float size = CameraTools::GetResizedCameraSize(_defaultOrthographicSize, aspectRatio);
  // Where the minimum wins, the screen shows more width than the design.
  GetNode().RequireComponent<Camera>().OrthographicSize = std::max(_minOrthographicSize, size);
  Vec3 position = GetNode().LocalPosition();
  position.y = CameraTools::GetResizedCameraPosition(_defaultPositionY, aspectRatio);
  GetNode().SetLocalPosition(position);
}

}  // namespace Kelvane::Utilities
