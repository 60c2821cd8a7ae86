/*
 * Holds the reactions of animals and carts to what they run into and to what runs into them. Most
 * are short coroutines that set a state, wait, and look at the state again before they change it,
 * because another hit may have come in between. The base class supplies the shared waits and the
 * test for a farmer in the way; the animal adds sounds, animations and an order of importance
 * among several hits.
 */
#include "game/core_game/movement/swipeable_collision_handlers.hpp"

#include "core/analytics/analytics_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/core_game/movement/animal_reactions.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/rules/game_timer_manager.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

void SwipeableCollisionHandler::Describe(Type<SwipeableCollisionHandler>& type) { type.Bases<CollisionHandler>(); }

void SwipeableCollisionHandler::Construct(IGameTimerManager& timerManager) { _timerManager = &timerManager; }

Task<> SwipeableCollisionHandler::WaitDizzyHit(ElementState hitState) {
  constexpr float DizzyDuration = 0.1f;
  SetState(hitState);
  co_await Delay(DizzyDuration);
  // If something else has changed the state during the delay, that newer state stays.
  if (State() == hitState) SetState(ElementState::Idle);
}

Task<> SwipeableCollisionHandler::BackAwayFromFarmer() {
  constexpr float ShockDuration = 0.5f;
  SetState(ElementState::HitFarmer);
  co_await _timerManager->GetTimer(ShockDuration);
  if (State() == ElementState::HitFarmer) {
    // Still in HitFarmer, it asks to go back the way it came; the request passes through the
    // strategy like any other move.
    GetMover().TryMove(GetOpposite(Model().Direction));
  } else if (State() != ElementState::Hinted) {
    SetState(ElementState::Idle);
  }
}

bool SwipeableCollisionHandler::IsStoppedBy(const Movable& farmer) const {
  const Movable& self = Model();
  // The componentwise product keeps the part of the distance that lies on its own axis. A moving
  // element of length 4 is not stopped by a farmer 3 cells away along that axis, but is at other
  // distances.
  const Vec3 alongAxis = (farmer.Position - self.Position) * ToVector3(self.Direction);
  return self.IsMoving && Grid::CellsBetween(Vec3{0}, alongAxis) != self.Length() - 1;
}

void AnimalCollisionHandler::Describe(Type<AnimalCollisionHandler>& type) { type.Bases<SwipeableCollisionHandler>(); }

void AnimalCollisionHandler::Construct(AudioServiceWrapper& audio, Core::AnalyticsService& analytics,
                                       PathFinder& pathFinder, BalanceConfig& balanceConfig) {
  _audio = &audio;
  _analytics = &analytics;
  _pathFinder = &pathFinder;
  _balanceConfig = &balanceConfig;
}

void AnimalCollisionHandler::Hit(Prop& other) {
  if (other.PropType == PropType::ElectricFence) {
    HitElectricFence().Forget();
  } else if (IsObstacle(other.PropType)) {
    _audio->PlayBarrierHitSound();
    WaitDizzyHit(ElementState::DizzyStars).Forget();
  } else if (IsSwipeable(other.PropType)) {
    HitAnimal(other);
  } else if (other.PropType == PropType::AI) {
    HitFarmer();
  }
}

void AnimalCollisionHandler::HitAll(std::vector<Prop*> others) {
  using enum PropType;
  if (State() == ElementState::Waiting) return;
  // The list is an order of importance. An electric fence or a farmer ends the handling, of the
  // other kinds only animals are handled one by one, and the rest count once: two carts and two
  // animals make three calls of Hit.
  for (const PropType kind : {ElectricFence, AI, Cart, RegularFence, Barrier, Animal, Puddle}) {
    for (Prop* other : others) {
      if (other->PropType != kind) continue;
      Hit(*other);
      if (kind == ElectricFence || kind == AI) return;
      if (kind != Animal) break;
    }
  }
}

void AnimalCollisionHandler::ReceiveHit(Movable& initiator) {
  if (State() == ElementState::DizzyStars || State() == ElementState::Shocked) return;
  if (initiator.PropType == PropType::AI && IsStoppedBy(initiator)) HitFarmer();
  // A farmer's hit has been dealt with above; what follows is for bumps between animals and carts.
  if (!IsSwipeable(initiator.PropType)) return;
  if (State() == ElementState::Idle) {
    WaitDizzyHit(ElementState::Dizzy).Forget();
  } else if (initiator.State() != ElementState::Waiting) {
    // An initiator that is already Waiting sets off no further animation here. The flag is true
    // while this animal stands on a point that the paddock blocks.
    GetAnimator().SideHit(!_pathFinder->CanStartPathFinding(Model().Position));
  }
}

void AnimalCollisionHandler::HitAnimal(const Prop& other) {
  constexpr float LongWaitDuration = 0.4f;
  constexpr float BumpStrength = 0.5f;
  // Against an animal or cart still in the paddock the move is given up; against one outside, this
  // animal waits and the Mover then asks again.
  if (!_pathFinder->CanStartPathFinding(other.Position)) return WaitDizzyHit(ElementState::DizzyStars).Forget();
  if (State() != ElementState::Waiting) {
    GetAnimator().Hit(BumpStrength, false);
    GetAnimator().Punch();
  }
  GetMover().Wait(LongWaitDuration);
}

Task<> AnimalCollisionHandler::HitElectricFence() {
  _analytics->LogEvent(ElectricShockEvent());
  _audio->PlayElectricHitSound();
  SetState(ElementState::Shocked);
  co_await _timerManager->GetTimer(_balanceConfig->ElectricShockDuration);
  // The shock gives way to Idle only if nothing has replaced it in the meantime.
  if (State() == ElementState::Shocked) SetState(ElementState::Idle);
}

void AnimalCollisionHandler::HitFarmer() {
  // Hit and ReceiveHit can both lead here for one meeting; a second pass would start another timer
  // and another retreat.
  if (State() == ElementState::HitFarmer) return;
  _audio->PlayAnimalHitSound();
  GetMover().StopMove();
  BackAwayFromFarmer().Forget();
}

IAnimalReactions& AnimalCollisionHandler::GetAnimator() const { return GetNode().RequireComponent<IAnimalReactions>(); }

void CartCollisionHandler::Hit(Prop& other) {
  if (other.PropType == PropType::AI) {
    // It finishes the step it is in: a cart does not stop dead.
    if (State() != ElementState::HitFarmer) BackAwayFromFarmer().Forget();
  } else if (other.PropType != PropType::Bloodsucker) {
    WaitDizzyHit(ElementState::DizzyStars).Forget();
  }
}

void CartCollisionHandler::ReceiveHit(Movable& initiator) {
  // A farmer who walks into a cart counts only if he stops it, while other initiators go straight
  // to Hit.
  if (initiator.PropType != PropType::AI || IsStoppedBy(initiator)) Hit(initiator);
}

}  // namespace Kelvane::Zovavod
