/*
 * Keeps the base camera in step with the location camera on show. A location is taken over in two
 * steps: `ApplyCameraParams` copies pose and lens once, then `TrackCameraChanges` carries on with
 * position and rotation alone. The lens shift and the culling mask are changed separately, so a
 * swipe or a preview does not disturb the follow.
 */
#include "game/meta/camera/meta_camera_stack.hpp"

#include "engine/async/frame_streams.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

MetaCameraStack::MetaCameraStack(Camera& baseCamera, Camera& uiCamera)
    : _baseCamera(baseCamera), _uiCamera(uiCamera), _savedCullingMask(baseCamera.CullingMask) {}

void MetaCameraStack::ApplyCameraParams(Camera& locationCamera) {
  Node& base = _baseCamera.GetNode();
  base.SetPosition(locationCamera.GetNode().Position());
  base.SetRotation(locationCamera.GetNode().Rotation());
  _baseCamera.IsOrthographic = locationCamera.IsOrthographic;
  _baseCamera.OrthographicSize = locationCamera.OrthographicSize;
  _baseCamera.FieldOfView = locationCamera.FieldOfView;
  _baseCamera.NearClip = locationCamera.NearClip;
  _baseCamera.FarClip = locationCamera.FarClip;
  _baseCamera.IsPhysical = locationCamera.IsPhysical;
  _baseCamera.SensorSize = locationCamera.SensorSize;
  _baseCamera.Fit = locationCamera.Fit;
  _baseCamera.FocalLength = locationCamera.FocalLength;
  // Clears the shift that an earlier `ShiftCamera` left, so the new location starts centred.
  _baseCamera.LensShift = Vec2{0};
  _baseCamera.Multisampling = false;
  locationCamera.SetEnabled(false);
}

// Only one follow exists at a time, so the old one is dropped first. Once the location's node is
// gone, each watch goes on giving its last value and the base camera stays where it was.
void MetaCameraStack::TrackCameraChanges(Camera& locationCamera) {
  UntrackCameraChanges();
  Ref<Node> location = locationCamera.GetNode();
  Ref<Node> base = _baseCamera.GetNode();
  Disposable position = FrameStreams::Watch([location, last = location->Position()]() mutable {
                          return location ? (last = location->Position()) : last;
                        }).Subscribe([base](const Vec3& value) {
    if (base) base->SetPosition(value);
  });
  Disposable rotation = FrameStreams::Watch([location, last = location->Rotation()]() mutable {
                          return location ? (last = location->Rotation()) : last;
                        }).Subscribe([base](const Quat& value) {
    if (base) base->SetRotation(value);
  });
  _follow = Combine(std::move(position), std::move(rotation));
  _followed = locationCamera;
}

void MetaCameraStack::UntrackCameraChanges() {
  _follow.Dispose();
  _followed = Ref<Camera>();
}

bool MetaCameraStack::Follows(const Camera& locationCamera) const { return _followed.Get() == &locationCamera; }

void MetaCameraStack::ShiftCamera(float offset, float aspectRatio) {
  const float sensorRatio = _baseCamera.SensorSize.y / _baseCamera.SensorSize.x;
  // With a sensor ratio of 2, a page ratio of 2.5 and an offset of 1, the shift is 1 * 2 / 2.5 =
  // 0.8; at a page ratio of 1.5 it stays 1.
  const float x = aspectRatio > sensorRatio ? offset * sensorRatio / aspectRatio : offset;
  _baseCamera.LensShift = {x, _baseCamera.LensShift.y};
}

void MetaCameraStack::SetPreviewCullingMask() { _baseCamera.CullingMask &= ~MaskOf(Layer::MetaCompleteVfx); }

void MetaCameraStack::RevertCullingMask() { _baseCamera.CullingMask = _savedCullingMask; }

std::vector<Vec3> MetaCameraStack::WorldToUiPositions(const std::vector<Vec3>& worldPositions) const {
  std::vector<Vec3> positions;
  positions.reserve(worldPositions.size());
  // Screen space is the bridge between the two cameras. The results keep the order and count of
  // the input.
  for (const Vec3 world : worldPositions)
    positions.push_back(_uiCamera.ScreenToWorldPoint(_baseCamera.WorldToScreenPoint(world)));
  return positions;
}

Task<> MetaCameraStack::PlayAnimation(ICameraStackAnimation& animation) {
  animation.Setup(_baseCamera);
  return animation.Play();
}

}  // namespace Kelvane::Zovavod
