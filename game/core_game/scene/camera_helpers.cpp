/*
 * Fits an orthographic camera to the shape of the screen, reports when a model enters or leaves
 * the view, and finds the screen's corners in the world. The camera's size is worked out anew in
 * every LateUpdate from a stored design size, so a size written to the camera directly lasts only
 * if KeepCameraSize takes it over.
 */
#include "game/core_game/scene/camera_helpers.hpp"

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/scene/level_fitters.hpp"

namespace Kelvane::Zovavod {
namespace {

// The order of the corners has to match the members of WorldCorners.
WorldCorners CornersOf(const Camera& camera, Vec3 (*pointOf)(const Ray&)) {
  const auto corner = [&](Vec2 share) { return pointOf(camera.ScreenPointToRay(share * Vec2(Screen::Size()))); };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

}  // namespace

void CameraSizeDynamic::Describe(Type<CameraSizeDynamic>& type) {
  type.Bases<Component>();
  type.Field("_defaultOrthographicSize", &CameraSizeDynamic::_defaultOrthographicSize);
  type.Field("_minOrthographicSize", &CameraSizeDynamic::_minOrthographicSize);
  type.Field("_defaultAspectRatio", &CameraSizeDynamic::_defaultAspectRatio);
  type.Field("_defaultPositionY", &CameraSizeDynamic::_defaultPositionY);
  type.Field("_controlY", &CameraSizeDynamic::_controlY);
}

void CameraSizeDynamic::SetOrthographicSize(float size) {
  _defaultOrthographicSize = size;
  FitSize();
}

// FitSize solved for the stored size, so the next fit gives back the camera's present size unless
// that is below the minimum.
void CameraSizeDynamic::KeepCameraSize() {
  _defaultOrthographicSize = GetNode().RequireComponent<Camera>().OrthographicSize * Screen::Aspect() / DesignAspect();
}

void CameraSizeDynamic::Awake() {
  FitSize();
  if (_controlY) FitPosition();
}

void CameraSizeDynamic::LateUpdate() {
  FitSize();
  if (_controlY) FitPosition();
}

float CameraSizeDynamic::DesignAspect() const {
  const float portrait = _defaultAspectRatio.x / _defaultAspectRatio.y;
  return Screen::Aspect() <= 1 ? portrait : 1 / portrait;
}

// With the defaults, an aspect of 0.5 gives 15 * 0.46875 / 0.5, about 14.1. At 0.6 it would be
// 11.7, so the minimum of 12 holds and the visible width grows.
void CameraSizeDynamic::FitSize() {
  const float size = DesignAspect() * _defaultOrthographicSize / Screen::Aspect();
  GetNode().RequireComponent<Camera>().OrthographicSize = std::max(size, _minOrthographicSize);
}

void CameraSizeDynamic::FitPosition() {
  Vec3 position = GetNode().LocalPosition();
  position.y = _defaultPositionY * (2 - Screen::Aspect() / DesignAspect());
  GetNode().SetLocalPosition(position);
}

void OnBecameVisibleHandler::LateUpdate() {
  const Camera* camera = Camera::Main();
  // Half the diagonal, so the sphere encloses the model however it is turned.
  const float radius = glm::length(GetNode().RequireComponent<ModelRenderer>().WorldSize()) / 2;
  const bool isVisible = camera && camera->View().MayShow(GetNode().Position(), radius);
  // The new state is stored before anyone is told. It starts as false, so a model in view from the
  // beginning is announced at the first LateUpdate.
  if (std::exchange(_isVisible, isVisible) != isVisible) (isVisible ? _becameVisible : _becameInvisible).OnNext();
}

WorldCorners CanvasProjectionToGridTracker::CurrentProjectedGridCanvasPoints() const {
  return CornersOf(_cameraProvider.GetCamera(), [](const Ray& ray) { return ray.AtHeight(0); });
}

WorldCorners CanvasProjectionToGridTracker::CurrentCameraNearClippingCornersWorldSpace() const {
  return CornersOf(_cameraProvider.GetCamera(), [](const Ray& ray) { return ray.Origin; });
}

}  // namespace Kelvane::Zovavod
