#pragma once

#include <vector>

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/render/camera.hpp"

namespace Kelvane::Zovavod {

/// A camera move that the stack plays on the base camera, such as the space location's doors.
class ICameraStackAnimation {
 public:
  virtual ~ICameraStackAnimation() = default;
  virtual void Setup(Camera& camera) = 0;
  virtual Task<> Play() = 0;
};

/// Draws every location through the farm's one base camera: takes a location camera's pose and lens, follows its moves
/// while the location is shown, slides the lens along with a page swipe and hides the cutscene's effects.
class MetaCameraStack {
 public:
  MetaCameraStack(Camera& baseCamera, Camera& uiCamera);

  /// Copies the location camera's pose and lens, centres the lens and switches the location camera off.
  void ApplyCameraParams(Camera& locationCamera);
  /// Copies the location camera's position and rotation in every update from now on, in place of any earlier one. The
  /// lens is copied only by `ApplyCameraParams`: whatever animates it applies it so.
  void TrackCameraChanges(Camera& locationCamera);
  void UntrackCameraChanges();
  /// Whether the follow is on that camera.
  bool Follows(const Camera& locationCamera) const;

  /// Shifts the lens sideways by `offset` of the view, scaled down when the page is taller than the sensor.
  void ShiftCamera(float offset, float aspectRatio);

  /// Hides the layer `MetaCompleteVfx`.
  void SetPreviewCullingMask();
  /// Gives back the mask the base camera had when the stack was made.
  void RevertCullingMask();

  /// Where each point, as the base camera sees it, lies for the UI camera.
  std::vector<Vec3> WorldToUiPositions(const std::vector<Vec3>& worldPositions) const;

  Task<> PlayAnimation(ICameraStackAnimation& animation);

 private:
  Camera& _baseCamera;
  Camera& _uiCamera;
  LayerMask _savedCullingMask;
  Disposable _follow;
  Ref<Camera> _followed;
};

}  // namespace Kelvane::Zovavod
