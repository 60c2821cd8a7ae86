/*
 * Binds a pooled shell to its element for the length of one spawn: Initialize hands the element
 * and its visual to the components of the node, and OnDespawned takes them off again. For whatever
 * moves, the base class does the common wiring, lets the kind add its own through InitializeParts,
 * and then registers with the collision, feedback, movement and pause services. The handles of
 * those registrations gather in _spawn, so clearing it ends them together.
 */
#include "game/core_game/scene/level_objects.hpp"

#include "engine/scene/box_collider.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/movement/collision_handler.hpp"
#include "game/core_game/movement/move_controller.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/swipe_detector.hpp"
#include "game/core_game/sounds/movable_feedback_factory.hpp"
#include "game/core_game/view/animal_animator.hpp"
#include "game/core_game/view/in_game_view.hpp"

namespace Kelvane::Zovavod {

void LevelObject::Describe(Type<LevelObject>& type) { type.Bases<Component>(); }

void LevelBarrier::Initialize(const std::shared_ptr<Prop>& element, PropViewData& viewData) {
  GetNode().RequireComponent<BarrierView>().Initialize(*element, viewData);
  element->SetupCollider();
}

void LevelBarrier::OnDespawned() { GetNode().RequireComponent<BarrierView>().DeInitialize(); }

void LevelMovableObject::Describe(Type<LevelMovableObject>& type) { type.Bases<LevelObject>(); }

void LevelMovableObject::Construct(MoveController& moveController, CollisionHandlerController& collisionHandlers,
                                   RuntimeManager& runtimeManager, MovableFeedbackFactory& feedbackFactory) {
  _moveController = &moveController;
  _collisionHandlers = &collisionHandlers;
  _runtimeManager = &runtimeManager;
  _feedbackFactory = &feedbackFactory;
}

void LevelMovableObject::Initialize(const std::shared_ptr<Prop>& element, PropViewData& viewData) {
  // The cast is unchecked, so the element must really be a Movable.
  _movable = std::static_pointer_cast<Movable>(element);
  GetView().Initialize(_movable, viewData.GetNode().RequireComponent<MovableViewData>());
  GetMover().Initialize(_movable, GetView());

  _movable->SetupCollider();
  auto& box = GetNode().RequireComponent<BoxCollider>();
  // Set anew at each spawn, since shells are reused and LevelWolf multiplies the size in
  // InitializeParts. Without this his box would shrink from spawn to spawn.
  box.Center = _movable->CenterOffset;
  box.Size = _movable->ColliderSize;

  auto& collisionHandler = GetNode().RequireComponent<CollisionHandler>();
  collisionHandler.Initialize(GetMover());
  InitializeParts();
  _spawn += _collisionHandlers->Register(*_movable, collisionHandler);
  _spawn += _feedbackFactory->Attach(_movable);
  _spawn += _moveController->AddMover(GetMover());
  for (IPauseable* part : GetNode().GetComponents<IPauseable>()) _spawn += _runtimeManager->AddPauseable(*part);
}

void LevelMovableObject::OnDespawned() {
  // The subscriptions go first, so that no swipe can start a move while the parts are being shut
  // down.
  _spawn.Clear();
  GetMover().StopMove();
  GetAnimator().DeInitialize();
  GetView().DeInitialize();
}

Mover& LevelMovableObject::GetMover() const { return GetNode().RequireComponent<Mover>(); }

MovableInGameView& LevelMovableObject::GetView() const { return GetNode().RequireComponent<MovableInGameView>(); }

MovableAnimator& LevelMovableObject::GetAnimator() const { return GetNode().RequireComponent<MovableAnimator>(); }

void LevelMovableObject::ListenForSwipes() {
  auto& detector = GetNode().RequireComponent<SwipeDetector>();
  detector.Initialize(*_movable);
  // Kept in _spawn because the shell is reused: a subscription left over from an earlier spawn
  // would move the next element too.
  _spawn += detector.OnSwiped().Subscribe([this](Direction direction) { GetMover().TryMove(direction); });
}

AnimalAnimator& LevelAnimal::GetAnimalAnimator() const { return GetNode().RequireComponent<AnimalAnimator>(); }

void LevelAnimal::InitializeParts() {
  GetNode().SetName(fmt::format("Animal {}", GetMovable()->Id));
  // Takes an event of the mover, which Initialize has set up before it calls InitializeParts.
  GetAnimalAnimator().Initialize(GetMovable(), GetMover().OnBeforeFinishTurn());
  ListenForSwipes();
}

void LevelCart::InitializeParts() {
  GetAnimator().Initialize(GetMovable());
  ListenForSwipes();
}

void LevelFarmer::InitializeParts() {
  GetNode().SetName(fmt::format("Farmer {}", GetMovable()->Id));
  GetAnimator().Initialize(GetMovable());
}

void LevelWolf::InitializeParts() {
  // He must really reach an animal to catch it.
  constexpr Vec3 JawsShare{0.4f, 1, 0.85f};
  GetNode().SetName(fmt::format("Wolf {}", GetMovable()->Id));
  // Scales the size that Initialize has just copied from the element: a box of 1 x 1 x 2 becomes
  // 0.4 x 1 x 1.7.
  GetNode().RequireComponent<BoxCollider>().Size *= JawsShare;
  GetAnimator().Initialize(GetMovable());
  _spawn += GetNode().RequireComponent<TouchDetector>().OnTouched().Subscribe([this] {
    // Touches in any other state are ignored, so a second tap does not start the howl over.
    if (GetMovable()->State() == ElementState::Swiping) GetMovable()->ElementState.Set(ElementState::Howling);
  });
}

}  // namespace Kelvane::Zovavod
