/*
 * Ties the doors' state to the view, the camera animation and the idles. `Setup` has to come
 * before `Initialize`, which passes the stored state on and starts the idles; `ChangeState`
 * carries later changes to the view and the camera.
 */
#include "game/meta/locations/space_location_controller.hpp"

#include "game/meta/camera/meta_camera_stack.hpp"
#include "game/meta/locations/space_location_animation.hpp"

namespace Kelvane::Zovavod {

SpaceLocationController::~SpaceLocationController() = default;

void SpaceLocationController::Initialize(SpaceLocationView* view) {
  MetaBaseLocationController::Initialize(view);
  // Without a view both animations stay null, which the other methods check for.
  if (!view) return;
  view->SetState(_state);
  _cameraAnimation = std::make_shared<SpaceCameraAnimation>();
  _cameraAnimation->Initialize(view->CameraData());
  _cameraAnimation->SetState(_state);
  _locationAnimation = std::make_shared<SpaceLocationAnimation>();
  _locationAnimation->Initialize(view->IdleAnimators(), view->MinIdleDelay(), view->MaxIdleDelay());
  _locationAnimation->Play();
}

void SpaceLocationController::DeInitialize() {
  // Released before the base lets go of the view, whose animators the idles drive.
  if (const auto animation = std::exchange(_locationAnimation, nullptr)) animation->Release();
  MetaBaseLocationController::DeInitialize();
}

void SpaceLocationController::SetVisible(bool isVisible) {
  if (_locationAnimation) {
    if (isVisible)
      _locationAnimation->UnPause();
    else
      _locationAnimation->Pause();
  }
  MetaBaseLocationController::SetVisible(isVisible);
}

// The state is stored even without a view, so a later `Initialize` picks it up. The flight is not
// waited for, and its end does not move the state from `Opening` to `Opened` here.
void SpaceLocationController::ChangeState(SpaceLocationState state) {
  _state = state;
  if (SpaceLocationView* view = GetView()) view->SetState(state);
  if (!_cameraAnimation) return;
  _cameraAnimation->SetState(state);
  _cameraStack.PlayAnimation(*_cameraAnimation).Forget();
}

}  // namespace Kelvane::Zovavod
