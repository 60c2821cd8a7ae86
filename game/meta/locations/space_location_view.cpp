/*
 * Applies the doors' state and the translated texts to the space location's scene objects, and
 * plays a haptic when the doors' animation raises its event. It also loads the space league's
 * source, from which the location's template is taken. Optional references that are not set are
 * skipped, while the camera is required and throws when missing.
 */
#include "game/meta/locations/space_location_view.hpp"

#include "core/localization/localizer.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/haptics/zovavod_haptic.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<SpaceLocationState>& values) {
  using enum SpaceLocationState;
  values.Add(None, "None").Add(Closed, "Closed").Add(Opening, "Opening").Add(Opened, "Opened");
}

void SpaceCameraData::Describe(Type<SpaceCameraData>& type) {
  type.Field("StartPosition", &SpaceCameraData::StartPosition);
  type.Field("StartRotation", &SpaceCameraData::StartRotation);
  type.Field("EndPosition", &SpaceCameraData::EndPosition);
  type.Field("EndRotation", &SpaceCameraData::EndRotation);
  type.Field("Curve", &SpaceCameraData::Curve);
  type.Field("Duration", &SpaceCameraData::Duration);
}

// `_localizer` and `_state` are not described as fields; the first may be null, and the second is
// written by `SetState`.
void SpaceLocationView::Describe(Type<SpaceLocationView>& type) {
  type.Bases<Component, IMetaLocationView>();
  type.Field("_camera", &SpaceLocationView::_camera);
  type.Field("_doorsEnvironment", &SpaceLocationView::_doorsEnvironment);
  type.Field("_animators", &SpaceLocationView::_animators);
  type.Field("_idleAnimators", &SpaceLocationView::_idleAnimators);
  type.Field("_minIdleDelay", &SpaceLocationView::_minIdleDelay);
  type.Field("_maxIdleDelay", &SpaceLocationView::_maxIdleDelay);
  type.Field("_cameraData", &SpaceLocationView::_cameraData);
  type.Field("_titleText", &SpaceLocationView::_titleText);
  type.Field("_descriptionText", &SpaceLocationView::_descriptionText);
  type.Field("_titleTextKey", &SpaceLocationView::_titleTextKey);
  type.Field("_descriptionTextKey", &SpaceLocationView::_descriptionTextKey);
}

// The node's path in the message tells which placed location lacks its camera.
Camera& SpaceLocationView::GetCamera() const {
  if (!_camera) throw std::logic_error(GetNode().Path() + ": the space location has no _camera");
  return *_camera;
}

// Empty slots are dropped, so the result can be shorter than the list: three slots with one unset
// give two animators. `SpaceLocationAnimation::Initialize` relies on this, as it uses each pointer
// unchecked.
std::vector<Animator*> SpaceLocationView::IdleAnimators() const {
  std::vector<Animator*> animators;
  for (const Ref<Animator>& animator : _idleAnimators)
    if (animator) animators.push_back(animator.Get());
  return animators;
}

void SpaceLocationView::Initialize() {
  // Without a localizer the texts stay as the template has them.
  if (!_localizer) return;
  if (_titleText) _titleText->SetText(_localizer->Translate(_titleTextKey));
  if (_descriptionText) _descriptionText->SetText(_localizer->Translate(_descriptionTextKey));
}

// Destroys the whole node and the view with it, so the view must not be used afterwards.
void SpaceLocationView::Release() { GetNode().Destroy(); }

void SpaceLocationView::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

// The animators receive the state as its number, so renumbering the enum changes what their
// "state" parameter gets. The doors' surroundings stay active for `None`, `Closed` and `Opening`,
// and are hidden only at `Opened`, so they remain visible during the flight.
void SpaceLocationView::SetState(SpaceLocationState state) {
  _state = state;
  for (const Ref<Animator>& animator : _animators)
    if (animator) animator->SetInteger("state", int(state));
  if (_doorsEnvironment) _doorsEnvironment->SetActive(state != SpaceLocationState::Opened);
}

void SpaceLocationHapticProvider::Describe(Type<SpaceLocationHapticProvider>& type) {
  type.Bases<Component>();
  type.Field("_animator", &SpaceLocationHapticProvider::_animator);
  type.Field("_eventName", &SpaceLocationHapticProvider::_eventName);
}

void SpaceLocationHapticProvider::Awake() {
  // The handler captures this component, so the subscription is handed to `Own` rather than left
  // on its own. Without an animator no haptic is ever triggered from here.
  if (_animator) Own(_animator->OnEvent().Subscribe([this](const std::string& name) { PerformHaptic(name); }));
}

void SpaceLocationHapticProvider::PerformHaptic(const std::string& animationEvent) {
  // The animator can raise other events too; only an exact match with `_eventName` plays the
  // haptic, and without the haptic service the event is ignored.
  if (animationEvent != _eventName || !_metaHaptic) return;
  _metaHaptic->PerformHaptic(HapticPlacement::SpaceLocationDoorOpening).Forget();
}

void SpaceLeagueSource::Describe(Type<SpaceLeagueSource>& type) {
  type.Field("LocationTemplate", &SpaceLeagueSource::LocationTemplate);
}

// A failed load is logged and leaves `_source` at its default, so the provider can still be
// constructed. Only `AssetError` is caught; other exceptions leave the constructor.
SpaceLeagueSourceProvider::SpaceLeagueSourceProvider() {
  try {
    _source = *Assets::Current().Load<SpaceLeagueSource>(Address);
  } catch (const AssetError& error) {
    Log::Error(fmt::format("[Locations] {}", error.what()));
  }
}

}  // namespace Kelvane::Zovavod
