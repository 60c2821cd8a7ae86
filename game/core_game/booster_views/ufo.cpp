/*
 * Flies the hint's saucer as one coroutine: StartFollowing resets everything, then flies to a
 * target and lifts it until none is left, flies on past the stack and fades the light back. Two
 * lists carry the state: an animal moves from _animalsToCollect to _collectedAnimals when its lift
 * begins, and the collected ones are announced over the stack. Target() reads the first list, so
 * the same leg code serves animals and exit. Reset cancels the flight and clears both lists, so
 * whatever must outlive it has to be copied first.
 */
#include "game/core_game/booster_views/ufo.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/core_game/booster_views/ufo_abduction.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/lighting/time_of_the_day_manager.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/movement/trajectory_follower.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/scene/camera_helpers.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "game/data/boosters/boosters_profile.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Other legs take their time in proportion to the first, within limits.
constexpr float FirstLegSeconds = 1.4f;
constexpr float ShortestLegSeconds = 0.5f;
constexpr float LongestLegSeconds = 1.5f;
/// From the stack to where the flight ends, in screen widths.
constexpr Vec2 ExitOffset = Vec2(150, -150) / 1080.f;

/// Figures look along their own -Z.
Quat Facing(Vec3 way) { return LookRotation(-way); }

UfoAbduction& AbductionOf(const Spawner& spawner, const Movable& animal) {
  return spawner.GetLevelObject(animal).GetNode().RequireComponent<UfoAbduction>();
}

}  // namespace

void Ufo::Describe(Type<Ufo>& type) {
  type.Bases<Component>();
  type.Field("_trajectoryFollower", &Ufo::_trajectoryFollower);
  type.Field("_ufoMeshRenderer", &Ufo::_ufoMeshRenderer);
  type.Field("_ufoCirclesAnimator", &Ufo::_ufoCirclesAnimator);
  type.Field("_onBecameVisibleHandler", &Ufo::_onBecameVisibleHandler);
  type.Field("_lightRayHandle", &Ufo::_lightRayHandle);
  type.Field("_lightPathBottomAnchor", &Ufo::_lightPathBottomAnchor);
  type.Field("_speedCurve", &Ufo::_speedCurve);
  type.Field("_shortSpeedCurve", &Ufo::_shortSpeedCurve);
  type.Field("_inAnimationCurve", &Ufo::_inAnimationCurve);
  type.Field("_outAnimationCurve", &Ufo::_outAnimationCurve);
  type.Field("_scaleFactor", &Ufo::_scaleFactor);
  type.Field("_blinkColor", &Ufo::_blinkColor);
  type.Field("_fadeInTime", &Ufo::_fadeInTime);
  type.Field("_collectionAnimationTime", &Ufo::_collectionAnimationTime);
  type.Field("_turnSpeed", &Ufo::_turnSpeed);
  type.Field("_lightRayAppearTime", &Ufo::_lightRayAppearTime);
  type.Field("_lightRayDisappearDelay", &Ufo::_lightRayDisappearDelay);
  type.Field("_lightRayHiddenPosition", &Ufo::_lightRayHiddenPosition);
}

void Ufo::Construct(ShaderLightController& lightController, ITimeOfTheDayManager& timeOfDay, Core::AudioService& audio,
                    Spawner& spawner, ILevelStack& levelStack, PathFinder& pathFinder, BoostersProfile& boosters,
                    ICameraProvider& cameraProvider) {
  _lightController = &lightController;
  _timeOfDay = &timeOfDay;
  _audio = &audio;
  _spawner = &spawner;
  _levelStack = &levelStack;
  _pathFinder = &pathFinder;
  _boosters = &boosters;
  _cameraProvider = &cameraProvider;
  // Reset sets the ray's scale to zero, so the full width must be read here, before any Reset.
  _lightRayRadiusOriginalScale = _lightRayHandle->LocalScale();
}

void Ufo::Start() {
  // Out of sight on its way out, it has nothing more to show: the leg ends where it was going.
  _leftView = _onBecameVisibleHandler->OnBecameInvisibleEvent().Subscribe([this] {
    if (_animalsToCollect.empty() && IsFlying()) _leg.Complete();
  });
}

bool Ufo::IsFlying() const { return GetNode().IsActiveSelf(); }

Vec3 Ufo::GetSize() const { return _ufoMeshRenderer->WorldSize(); }

Task<> Ufo::StartFollowing(Movables targets) {
  Reset();
  // Taken after Reset, which renews the source; a token read earlier would belong to the cancelled
  // flight.
  const CancellationToken token = _flight.Token();
  const Camera& camera = _cameraProvider->GetCamera();
  const Vec2 stack = camera.WorldToScreenPoint(_pathFinder->GetLevelStackPoint());
  // The offset grows with the screen: (150, -150) at a width of 1080, (75, -75) at 540.
  _lastPoint = camera.ScreenPointToRay(stack + ExitOffset * static_cast<float>(Screen::Size().x)).AtHeight(0);
  _animalsToCollect = std::move(targets);
  GetNode().SetPosition(_trajectoryFollower->FirstPoint());
  _distanceToFirstTarget = glm::distance(GetNode().Position(), Target());

  GetNode().SetActive(true);
  _timeOfDay->PutUpdatesToBackground();
  FadeOutsideColor(_blinkColor, token).Forget();
  co_await FlyLeg(token);
  while (!_animalsToCollect.empty()) {
    co_await Lift(token);
    co_await FlyLeg(token);
  }

  StopSounds();
  co_await FadeOutsideColor(_timeOfDay->EvaluateOutsideColor(_fadeInTime), token);
  CompleteCollection();
  Reset();
}

void Ufo::ForceFinish() {
  // Lost targets go first, so that they neither count as showing nor get delivered. Both lists are
  // copied because Reset clears them.
  DropLostTargets();
  Movables animals = _collectedAnimals;
  const Movables waiting = _animalsToCollect;
  const bool wasShowing = IsShowing();
  Reset();
  if (!wasShowing) return;

  // A full stack can take nothing: lifted animals are stood back on the field, those still waiting
  // were never touched, and the hint is returned.
  if (_levelStack->IsFilled()) {
    for (const auto& animal : animals) AbductionOf(*_spawner, *animal).UfoAnimationReset();
    _boosters->AddBooster(BonusType::Hint, 1, "default");
    return;
  }
  for (const auto& animal : waiting) {
    // Zero duration and the animal's own place make it vanish where it stands instead of flying to
    // a saucer that is already hidden.
    AbductionOf(*_spawner, *animal).UfoCollect(animal->Position, 0);
    animals.push_back(animal);
  }
  _collectionCompleted.OnNext(animals);
}

void Ufo::Reset() {
  _flight.Renew();
  // The flag is read before the node is hidden: only a flight that StartFollowing began has sounds
  // to stop and a time of day to bring back to the foreground.
  if (IsFlying()) {
    StopSounds();
    _timeOfDay->PutUpdatesForeground();
  }
  GetNode().SetActive(false);
  GetNode().SetLocalScale(Vec3(1));
  Tweens::KillAll(*_lightRayHandle);
  _lightRayHandle->SetLocalPosition({0, _lightRayHiddenPosition, 0});
  _lightRayHandle->SetLocalScale(Vec3(0));
  _trajectoryFollower->Reset();
  _animalsToCollect.clear();
  _collectedAnimals.clear();
}

Vec3 Ufo::Target() const {
  return _animalsToCollect.empty() ? _lastPoint : _animalsToCollect.front()->CenterPosition();
}

// Repeated on each step of a leg, since a target can become unfit or lose its object during the
// flight. If the front one goes, the next becomes the target.
void Ufo::DropLostTargets() {
  std::erase_if(_animalsToCollect, [this](const auto& animal) {
    return !CanHint(animal->State()) || !_spawner->FindLevelObject(*animal);
  });
}

Task<> Ufo::FlyLeg(CancellationToken token) {
  DropLostTargets();
  const Vec3 origin = GetNode().Position();
  const bool isFirst = _collectedAnimals.empty();
  // With a first distance of 10, a leg of 8 takes 1.4 * 0.8 = 1.12 s; one of 2 would take 0.28 and
  // is raised to 0.5; one of 12 would take 1.68 and is cut to 1.5.
  const float share = isFirst ? 1 : glm::distance(origin, Target()) / _distanceToFirstTarget;
  const float seconds = std::clamp(FirstLegSeconds * share, ShortestLegSeconds, LongestLegSeconds);
  // The exit is tested first, so a flight without targets uses the outgoing curve; legs in between
  // keep scale 1.
  const Curve* scaleCurve = _animalsToCollect.empty() ? &_outAnimationCurve : isFirst ? &_inAnimationCurve : nullptr;

  const auto show = [this, origin, scaleCurve](float progress) { ShowLeg(origin, progress, scaleCurve); };
  _leg = Tweens::Sequence(GetNode())
             .Append(Tweens::Rotate(GetNode(), Facing(Target() - origin), _turnSpeed))
             .Append(
                 Tweens::Value(GetNode(), 0.f, 1.f, seconds, show).SetEase(share < 1 ? _shortSpeedCurve : _speedCurve));
  co_await _leg.AsTask(token);
}

void Ufo::ShowLeg(Vec3 origin, float progress, const Curve* scaleCurve) {
  DropLostTargets();
  Node& saucer = GetNode();
  // Measured from the leg's fixed origin to the target's present place, so a walking animal is
  // followed and progress 1 still ends on it.
  saucer.SetPosition(Lerp(origin, Target(), progress));
  saucer.SetRotation(Facing(Target() - origin));
  // With the default factor 3, a curve value of 0.5 gives 2.5, and -0.5 would give -0.5, which is
  // held at 0.
  saucer.SetLocalScale(Vec3(scaleCurve ? std::max(scaleCurve->Evaluate(progress) * _scaleFactor + 1, 0.f) : 1));
  const bool isOverStack = saucer.Position().z <= _pathFinder->GetLevelStackPoint().z;
  if (_animalsToCollect.empty() && isOverStack) CompleteCollection();
}

Task<> Ufo::Lift(CancellationToken token) {
  const auto animal = _animalsToCollect.front();
  // Moved between the lists before anything is awaited, so that an interruption during the lift
  // counts the animal as collected.
  _animalsToCollect.erase(_animalsToCollect.begin());
  _collectedAnimals.push_back(animal);
  // Not awaited: with the default times the animal is gone after 0.8 + 0.5 = 1.3 s, before the ray
  // is back up at 1.5 s.
  AbductionOf(*_spawner, *animal).UfoCollect(_ufoMeshRenderer->GetNode().Position(), _collectionAnimationTime);
  _audio->PlaySound(BoosterSounds::HintAmbient).Forget();

  // The ray comes down closed, opens on the ground, closes from its full width, whenever its opening ended, and goes
  // back up.
  Node& ray = *_lightRayHandle;
  // The opening fills what is left of the descent: 0.5 s down with a delay of 0.2 opens for 0.3.
  // With equal times the ray opens in one step.
  const float openFor = std::max(_lightRayAppearTime - _lightRayDisappearDelay, 0.f);
  co_await Tweens::Sequence(ray)
      .Append(Tweens::Move(ray, _lightPathBottomAnchor->Position(), _lightRayAppearTime))
      .Insert(_lightRayDisappearDelay, Tweens::Scale(ray, _lightRayRadiusOriginalScale, openFor))
      .InsertCallback(_lightRayDisappearDelay + openFor, [this] { _ufoCirclesAnimator->Play(); })
      .Append(Tweens::Value(ray, _lightRayRadiusOriginalScale, Vec3(0), _lightRayAppearTime,
                            [&ray](Vec3 scale) { ray.SetLocalScale(scale); }))
      .Insert(_lightRayAppearTime + _lightRayDisappearDelay,
              Tweens::LocalMove(ray, {0, _lightRayHiddenPosition / 2, 0}, _lightRayAppearTime))
      .AsTask(token);
}

Task<> Ufo::FadeOutsideColor(Color color, CancellationToken token) {
  return Tweens::Field(_lightController->GetNode(), _lightController->OutsideColor, color, _fadeInTime).AsTask(token);
}

// The list is emptied before subscribers are told, so a second call, or one made from a
// subscriber, announces nothing twice.
void Ufo::CompleteCollection() {
  if (!_collectedAnimals.empty()) _collectionCompleted.OnNext(std::exchange(_collectedAnimals, {}));
}

void Ufo::StopSounds() {
  _audio->StopSound(BoosterSounds::Hint).Forget();
  _audio->StopSound(BoosterSounds::HintAmbient).Forget();
}

}  // namespace Kelvane::Zovavod
