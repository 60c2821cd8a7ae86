#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane {
class ModelRenderer;
class ParticleSystem;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
}

namespace Kelvane::Zovavod {

class BoostersProfile;
class ICameraProvider;
class ILevelStack;
class OnBecameVisibleHandler;
class PathFinder;
class ITimeOfTheDayManager;
class ShaderLightController;
class Spawner;
class TrajectoryFollower;

/// The hint's flying saucer. Its node travels over the ground, from animal to animal and then to the stack.
class Ufo final : public Component {
 public:
  static void Describe(Type<Ufo>& type);
  void Construct(ShaderLightController& lightController, ITimeOfTheDayManager& timeOfDay, Core::AudioService& audio,
                 Spawner& spawner, ILevelStack& levelStack, PathFinder& pathFinder, BoostersProfile& boosters,
                 ICameraProvider& cameraProvider);

  /// The animals that it has carried to the stack, all Hinted; never none.
  Observable<Movables> OnAnimalCollectionCompleted() const { return _collectionCompleted; }
  bool IsFlying() const;
  /// It has animals to fetch or to deliver.
  bool IsShowing() const { return !_animalsToCollect.empty() || !_collectedAnimals.empty(); }
  Vec3 GetSize() const;

  /// Flies the whole hint. Cancelled by Reset and ForceFinish.
  Task<> StartFollowing(Movables targets);
  /// Delivers at once what it has and what it was sent for; with a full stack it gives them, and the hint, back.
  void ForceFinish();
  /// Hides it and drops what it was doing.
  void Reset();

  void Start() override;

 private:
  Vec3 Target() const;
  void DropLostTargets();
  Task<> FlyLeg(CancellationToken token);
  void ShowLeg(Vec3 origin, float progress, const Curve* scaleCurve);
  Task<> Lift(CancellationToken token);
  Task<> FadeOutsideColor(Color color, CancellationToken token);
  void CompleteCollection();
  void StopSounds();

  Ref<TrajectoryFollower> _trajectoryFollower;
  Ref<ModelRenderer> _ufoMeshRenderer;
  Ref<ParticleSystem> _ufoCirclesAnimator;
  /// Tells when the saucer has flown out of sight.
  Ref<OnBecameVisibleHandler> _onBecameVisibleHandler;
  /// Stands on the ground and reaches up to the saucer at its set-up scale. It waits in the saucer, at the hidden
  /// height.
  Ref<Node> _lightRayHandle;
  /// Where the ray comes down to.
  Ref<Node> _lightPathBottomAnchor;
  /// The eases of a leg at least as long as the first, and of a shorter one.
  Curve _speedCurve;
  Curve _shortSpeedCurve;
  /// Times `_scaleFactor`, what the first leg and the last add to its scale.
  Curve _inAnimationCurve;
  Curve _outAnimationCurve;
  float _scaleFactor = 3;
  Color _blinkColor;
  float _fadeInTime = 0.3f;
  float _collectionAnimationTime = 0.5f;
  float _turnSpeed = 0.25f;
  float _lightRayAppearTime = 0.5f;
  float _lightRayDisappearDelay = 0.5f;
  /// The ray's local height while it is hidden.
  float _lightRayHiddenPosition = -2;

  ShaderLightController* _lightController = nullptr;
  ITimeOfTheDayManager* _timeOfDay = nullptr;
  Core::AudioService* _audio = nullptr;
  Spawner* _spawner = nullptr;
  ILevelStack* _levelStack = nullptr;
  PathFinder* _pathFinder = nullptr;
  BoostersProfile* _boosters = nullptr;
  ICameraProvider* _cameraProvider = nullptr;

  Movables _animalsToCollect;
  Movables _collectedAnimals;
  Vec3 _lightRayRadiusOriginalScale{1};
  Vec3 _lastPoint{0};
  float _distanceToFirstTarget = 0;
  CancellationSource _flight;
  /// The leg being flown.
  Tween _leg;
  Disposable _leftView;
  Subject<Movables> _collectionCompleted;
};

}  // namespace Kelvane::Zovavod
