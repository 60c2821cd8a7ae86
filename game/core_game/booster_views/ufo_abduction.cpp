/*
 * Shrinks an animal's visual into the saucer and can undo that. UfoCollect stores the state and
 * place that UfoAnimationReset goes back to, so a reset makes sense only after a collect.
 */
#include "game/core_game/booster_views/ufo_abduction.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/movement/map_point_locker.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/scene/level_objects.hpp"
#include "game/core_game/view/animal_animator.hpp"
#include "game/core_game/view/in_game_view.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Until the ray has opened.
constexpr float LiftDelay = 0.8f;

}  // namespace

LevelAnimal& UfoAbduction::Animal() const { return GetNode().RequireComponent<LevelAnimal>(); }

void UfoAbduction::UfoCollect(Vec3 collectionPoint, float duration) {
  const auto movable = Animal().GetMovable();
  Node& visual = Animal().GetView().ViewData().GetNode();
  // Read before StopMove and before Hinted is set; a second collect without a reset would store
  // Hinted here.
  _formerState = movable->State();
  _formerPosition = visual.LocalPosition();
  Animal().GetMover().StopMove();
  Animal().GetAnimalAnimator().StopEffects();
  movable->ElementState.Set(ElementState::Hinted);

  _sequence = Tweens::Sequence(visual)
                  .Append(Tweens::Move(visual, collectionPoint, duration))
                  .Join(Tweens::Scale(visual, 0.f, duration).SetEase(Ease::OutCubic))
                  .SetDelay(LiftDelay)
                  .OnComplete([this, movable] {
                    // The animal's points stay locked until the shrinking ends, after 0.8 + 0.5 =
                    // 1.3 s with a duration of 0.5.
                    movable->IsActive = false;
                    _mapPointLocker->UnlockOwnerPoints(*movable);
                  });
}

void UfoAbduction::UfoAnimationReset() {
  // Killed first, or the tween would go on moving and shrinking what is restored below.
  _sequence.Kill();
  Node& visual = Animal().GetView().ViewData().GetNode();
  visual.SetLocalPosition(_formerPosition);
  visual.SetLocalRotation(NoRotation);
  visual.SetLocalScale(Vec3(1));

  Movable& movable = *Animal().GetMovable();
  movable.IsActive = true;
  GetNode().SetPosition(movable.Position);
  GetNode().SetRotation(FromEuler(DirectionToEulerAngles(movable.Direction)));
  // Only a road state is resumed; whatever else the animal was before, it becomes Idle.
  movable.ElementState.Set(OnRoad(_formerState) ? ElementState::OnRoad : ElementState::Idle);
  if (OnRoad(_formerState)) Animal().GetMover().TryMove(movable.Direction);
}

}  // namespace Kelvane::Zovavod
