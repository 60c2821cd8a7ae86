#pragma once

#include <memory>

#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/space_location_view.hpp"

namespace Kelvane::Zovavod {

class SpaceCameraAnimation;
class SpaceLocationAnimation;

/// The space base behind its doors: closed, opening with the camera's flight through them, or open; its objects idle
/// at random while it is shown. It has no tasks, buildings or intro.
class SpaceLocationController final : public MetaBaseLocationController<SpaceLocationView> {
 public:
  using MetaBaseLocationController::MetaBaseLocationController;
  ~SpaceLocationController() override;

  /// The doors' state that `Initialize` gives the view.
  void Setup(SpaceLocationState state) { _state = state; }
  void Initialize(SpaceLocationView* view) override;
  /// Ends the idles, then releases the view.
  void DeInitialize() override;
  /// The idles go on while shown and pause while hidden.
  void SetVisible(bool isVisible) override;
  /// Opens the doors at once, the camera at its end pose.
  void ShowIdles() override { ChangeState(SpaceLocationState::Opened); }
  /// The doors open, and the camera flies through them.
  void PlayOpenDoors() { ChangeState(SpaceLocationState::Opening); }
  void ChangeState(SpaceLocationState state);

  SpaceLocationState State() const { return _state; }
  SpaceLocationAnimation* LocationAnimation() const { return _locationAnimation.get(); }

 private:
  SpaceLocationState _state = SpaceLocationState::None;
  std::shared_ptr<SpaceCameraAnimation> _cameraAnimation;
  std::shared_ptr<SpaceLocationAnimation> _locationAnimation;
};

}  // namespace Kelvane::Zovavod
