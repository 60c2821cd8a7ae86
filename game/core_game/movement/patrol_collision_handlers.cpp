/*
 * Decides what a bump does to the farmer and to the wolf. Both act on their Mover and record the
 * outcome in the model's state, which is read again when later hits come in. The farmer's
 * reactions are coroutines: they stop him, wait out his anger and then take up what the bump cut
 * short. The wolf meets animals by another way, the overlaps of his box collider, and it is there
 * that he eats.
 */
#include "game/core_game/movement/patrol_collision_handlers.hpp"

#include "core/haptics/vibration_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/node.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/core_game/movement/animal_reactions.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/rules/level_progress.hpp"

namespace Kelvane::Zovavod {

namespace {

/// Far enough down the last stretch of the road to be out of the wolf's reach.
bool IsOnHomeStretch(const Movable& animal) {
  constexpr float Tolerance = 1e-3f;
  if (!animal.Path || animal.Path->Points.size() <= 2 || animal.Path->HasNextPoint()) return false;
  const Vec3 fromCorner = animal.Position - animal.Path->PreviousPoint();
  // The last stretch keeps the corner's x, and half a body length has to lie behind: an animal of
  // length 4 counts from 2 units past the corner.
  return std::abs(fromCorner.x) < Tolerance && glm::length(fromCorner) >= static_cast<float>(animal.Length()) / 2;
}

}  // namespace

void FarmerCollisionHandler::Describe(Type<FarmerCollisionHandler>& type) { type.Bases<CollisionHandler>(); }

void FarmerCollisionHandler::Construct(ILevelProgress& levelProgress, RuntimeManager& runtimeManager,
                                       Core::VibrationService& vibration) {
  _levelProgress = &levelProgress;
  _runtimeManager = &runtimeManager;
  _vibration = &vibration;
}

void FarmerCollisionHandler::Hit(Prop& other) {
  if (State() == ElementState::Shocked || other.PropType == PropType::Bloodsucker) return;
  if (!IsSwipeable(other.PropType)) return TurnAroundOnSpot();
  const ElementState state = AsMovable(&other)->State();
  if (IsStatic(state) || state == ElementState::Waiting) {
    HitStaticMover(IsAnimal(other)).Forget();
  } else {
    HitDynamicMover(other.Direction).Forget();
  }
}

void FarmerCollisionHandler::ReceiveHit(Movable& initiator) {
  if (IsSwipeable(initiator.PropType)) HitDynamicMover(initiator.Direction).Forget();
}

void FarmerCollisionHandler::TurnAroundOnSpot() const { GetMover().TurnOnSpot(GetOpposite(Model().Direction)); }

Task<> FarmerCollisionHandler::HitStaticMover(bool isAnimal) {
  GetMover().StopMove();
  // For a cart the || skips the anger, so a standing cart is not counted against the player. After
  // an animal he turns only if the level allows further bumps.
  if (!isAnimal || co_await PlayAngryFarmer()) TurnAroundOnSpot();
}

Task<> FarmerCollisionHandler::HitDynamicMover(Direction otherDirection) {
  Mover& mover = GetMover();
  // Read before the wait, so that the choice below rests on the headings at the moment of the
  // bump.
  const bool wasHeadOn = IsParallel(otherDirection, Model().Direction);
  mover.StopMove();
  if (!co_await PlayAngryFarmer()) co_return;

  // What the stop cut short comes first: a turn, then a step. The model already stands at the
  // step's target, so a move to its own position brings the node the rest of the way. With neither
  // pending, he turns away from something that moved along his own axis, and tries the same way
  // again after something that crossed it.
  if (!mover.IsTurnOnSpotEnd()) {
    mover.TurnOnSpot(Model().Direction);
  } else if (!mover.IsLastMoveEnd()) {
    mover.Move(Model().Position, ElementState::Swiping);
  } else if (wasHeadOn) {
    TurnAroundOnSpot();
  } else {
    mover.TryMove(Model().Direction);
  }
}

Task<bool> FarmerCollisionHandler::PlayAngryFarmer() {
  constexpr float AnimalHitWaitTime = 1.5f;
  const CancellationToken token = _anger.Renew();
  _levelProgress->FarmerHit();
  _vibration->PerformHaptic(Core::HapticType::HeavyImpact);
  // Asked after FarmerHit, so that the present bump is included. The last one allowed leaves him
  // Shocked, a state in which Hit ignores whatever he runs into.
  if (_levelProgress->IsAiHitsFull()) {
    SetState(ElementState::Shocked);
    co_return false;
  }
  SetState(ElementState::Dizzy);
  co_await Delay(AnimalHitWaitTime, token);
  // If the game is paused when the delay ends, he stays Dizzy until it goes on.
  co_await WaitUntil([this] { return !_runtimeManager->IsGamePaused(); }, token);
  co_return true;
}

void WolfCollisionHandler::Describe(Type<WolfCollisionHandler>& type) { type.Bases<CollisionHandler>(); }

void WolfCollisionHandler::Construct(ILevelProgress& levelProgress, AudioServiceWrapper& audio,
                                     Core::VibrationService& vibration) {
  _levelProgress = &levelProgress;
  _audio = &audio;
  _vibration = &vibration;
}

void WolfCollisionHandler::Initialize(Mover& mover) {
  CollisionHandler::Initialize(mover);
  GetScope().Own(
      GetNode().RequireComponent<BoxCollider>().OnOverlapStarted().Subscribe([this](const Ref<BoxCollider>& other) {
        Node& node = other->GetNode();
        if (auto* reactions = node.GetComponent<IAnimalReactions>())
          HitAnimal(node.RequireComponent<Mover>(), *reactions);
      }));
}

void WolfCollisionHandler::Hit(Prop& other) {
  if (IsOutOfAction() || IsAnimal(other)) return;
  if (other.PropType == PropType::Cart) {
    GetMover().StopMove();
    _vibration->PerformHaptic(Core::HapticType::HeavyImpact);
    SetState(ElementState::DizzyStars);
  } else {
    // The old path lists its corners in the order of the old heading. Without a path, the strategy
    // computes a new round for the way he then faces.
    Model().Path.reset();
    GetMover().TurnOnSpot(GetOpposite(Model().Direction));
  }
}

bool WolfCollisionHandler::IsOutOfAction() const {
  return State() == ElementState::WolfEating || State() == ElementState::DizzyStars;
}

void WolfCollisionHandler::HitAnimal(Mover& animal, IAnimalReactions& reactions) {
  using enum ElementState;
  Movable& prey = animal.MoveData();
  const bool isUntouchable = prey.State() == Idle || prey.State() == Shuffling || prey.State() == Hinted;
  if (IsOutOfAction() || isUntouchable || IsOnHomeStretch(prey)) return;

  reactions.EatenAt(GetNode().Position());
  animal.StopMove();
  prey.ElementState.Set(Eaten);
  _audio->PlayAnimalHitSound();

  GetMover().StopMove();
  _vibration->PerformHaptic(Core::HapticType::Failure);
  // From here IsOutOfAction is true, so a second animal that he touches is left alone. Both states
  // are set before the level is told, so whatever reacts to that call finds them in place.
  SetState(WolfEating);
  _levelProgress->WolfEatAnimal(animal.Model());
}

}  // namespace Kelvane::Zovavod
