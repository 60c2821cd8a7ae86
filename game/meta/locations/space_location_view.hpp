#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/locations/location_view.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Animator;
class Camera;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}

namespace Kelvane::Zovavod {

class IHaptic;

/// Where the doors of the space base are.
enum class SpaceLocationState : int32_t { None = 0, Closed = 1, Opening = 2, Opened = 3 };
void DescribeEnum(Enum<SpaceLocationState>& values);

/// The flight of the camera through the doors: from the start pose to the end pose, Euler angles in degrees.
struct SpaceCameraData {
  static void Describe(Type<SpaceCameraData>& type);

  Vec3 StartPosition{0};
  Vec3 StartRotation{0};
  Vec3 EndPosition{0};
  Vec3 EndRotation{0};
  Kelvane::Curve Curve;
  float Duration = 1;
};

/// The root of the space base's template: its camera, its doors and their animators, the objects that idle, and the
/// title and description shown in it.
class SpaceLocationView final : public Component, public IMetaLocationView {
 public:
  static void Describe(Type<SpaceLocationView>& type);
  void Construct(Core::ILocalizer& localizer) { _localizer = &localizer; }

  Camera& GetCamera() const override;
  const SpaceCameraData& CameraData() const { return _cameraData; }
  std::vector<Animator*> IdleAnimators() const;
  float MinIdleDelay() const { return _minIdleDelay; }
  float MaxIdleDelay() const { return _maxIdleDelay; }
  SpaceLocationState State() const { return _state; }

  /// Puts the translated title and description on their labels.
  void Initialize() override;
  /// Destroys the location.
  void Release() override;
  void SetVisible(bool isVisible) override;
  /// Every door animator gets the state as "state"; the doors stand until they are open.
  void SetState(SpaceLocationState state);

 private:
  Ref<Camera> _camera;
  Ref<Node> _doorsEnvironment;
  std::vector<Ref<Animator>> _animators;
  std::vector<Ref<Animator>> _idleAnimators;
  float _minIdleDelay = 1.5f;
  float _maxIdleDelay = 3.5f;
  SpaceCameraData _cameraData;
  Ref<Text> _titleText;
  Ref<Text> _descriptionText;
  std::string _titleTextKey = "space.league.title.zovavod";
  std::string _descriptionTextKey = "enter.space.title.zovavod";

  SpaceLocationState _state = SpaceLocationState::None;
  Core::ILocalizer* _localizer = nullptr;
};

/// Plays the phone's haptic for each door-opening event of its animator's clips.
class SpaceLocationHapticProvider final : public Component {
 public:
  static void Describe(Type<SpaceLocationHapticProvider>& type);
  void Construct(IHaptic& haptic) { _metaHaptic = &haptic; }

  void PerformHaptic(const std::string& animationEvent);

 protected:
  void Awake() override;

 private:
  Ref<Animator> _animator;
  /// The clip event that the haptic follows.
  std::string _eventName = "DoorsOpening";
  IHaptic* _metaHaptic = nullptr;
};

/// Names the space league's location: the template of its view.
struct SpaceLeagueSource {
  static void Describe(Type<SpaceLeagueSource>& type);

  Utilities::AssetReference LocationTemplate;
};

/// Hands out the space league's source, read once from its document; an unreadable one is logged and names no
/// location.
class SpaceLeagueSourceProvider final {
 public:
  static constexpr std::string_view Address = "meta/SpaceLeagueSource";

  SpaceLeagueSourceProvider();
  const SpaceLeagueSource& Source() const { return _source; }

 private:
  SpaceLeagueSource _source;
};

}  // namespace Kelvane::Zovavod
