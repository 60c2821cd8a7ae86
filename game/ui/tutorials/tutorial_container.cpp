/*
 * Points a hand at one control, locks input to that control, and shows a message in a speech
 * bubble. ShowPointer stores the target, and LateUpdate checks it from then on: when it is covered
 * the lock is released and the hand hidden, when it is clear again Uncover restores both, and when
 * it is inactive the pointing ends. The message is shown and hidden separately and takes no lock.
 */
#include "game/ui/tutorials/tutorial_container.hpp"

#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/tutorials/tutor_bubble.hpp"
#include "game/ui/tutorials/tutor_hand.hpp"

namespace Kelvane::Zovavod {

void TutorialPointer::Describe(Type<TutorialPointer>& type) {
  type.Bases<Component>();
  type.Field("_hand", &TutorialPointer::_hand);
}

void TutorialPointer::Show(Vec3 local, float rotation, bool isMirrored) {
  Node& node = GetNode();
  node.SetLocalRotation(glm::angleAxis(glm::radians(rotation), Vec3(0, 0, 1)));
  const Vec3 scale = node.LocalScale();
  // The sign is set from the absolute value, so a second mirrored Show does not flip the hand
  // back: -1 stays -1.
  node.SetLocalScale({isMirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
  _hand->Tap(local);
}

void TutorialPointer::Follow(Vec3 local) { GetNode().SetLocalPosition(local); }
void TutorialPointer::Hide() { _hand->Vanish(); }

bool TutorialPointer::IsShown() const { return _hand->IsShown(); }

void TutorialMessage::Describe(Type<TutorialMessage>& type) {
  type.Bases<Component>();
  type.Field("_bubble", &TutorialMessage::_bubble);
}

void TutorialMessage::Show(std::string text) {
  _isVisible = true;
  // Hide switches the plate off once its fade is over, so it has to be switched on again here.
  _bubble->Background().GetNode().SetActive(true);
  _bubble->Show(std::move(text), /*atTop=*/false);
}

void TutorialMessage::Hide() {
  if (!std::exchange(_isVisible, false)) return;
  // It goes in half the time that it takes to come, and its background with it.
  _bubble->Hide(_bubble->FadeTime() / 2).OnComplete([bubble = Ref<TutorBubble>(*_bubble)] {
    if (bubble) bubble->Background().GetNode().SetActive(false);
  });
}

void TutorialContainer::Describe(Type<TutorialContainer>& type) {
  type.Bases<Component>();
  type.Field("_pointer", &TutorialContainer::_pointer);
  type.Field("_message", &TutorialContainer::_message);
  type.Field("_topContainer", &TutorialContainer::_topContainer);
  type.Field("_bottomContainer", &TutorialContainer::_bottomContainer);
  type.Field("_canvas", &TutorialContainer::_canvas);
}

void TutorialContainer::Awake() { _initialSortingOrder = _canvas->Order; }

void TutorialContainer::ShowPointer(RectTransform& target, float rotation, bool isMirrored, bool isAbovePopups,
                                    int openPopups) {
  SetContainerSortingOrder(isAbovePopups, openPopups);
  _target = &target;
  _rotation = rotation;
  _isMirrored = isMirrored;
  Uncover();
}

// Works from the target, angle and mirroring that ShowPointer stored, so LateUpdate can bring the
// pointer back by itself. The target must not be null.
void TutorialContainer::Uncover() {
  _isCovered = false;
  _inputLock = EventSystem::Current().LockExcept(_target->GetNode());
  _pointer->Show(PointOf(*_target), _rotation, _isMirrored);
}

void TutorialContainer::ShowMessage(std::string text, bool isOnTop) {
  Node& message = _message->GetNode();
  message.SetParent(isOnTop ? *_topContainer : *_bottomContainer, /*keepWorldPosition=*/false);
  _message->Show(std::move(text));
}

void TutorialContainer::HidePointer() {
  _target = nullptr;
  _isCovered = false;
  _inputLock.Dispose();
  _pointer->Hide();
}

void TutorialContainer::HideMessage() { _message->Hide(); }

void TutorialContainer::SetContainerSortingOrder(bool isAbovePopups, int openPopups) {
  // Counted from the order read in Awake, so repeated calls do not add up: from 10, two open
  // popups give 13, and without popups it is 10 again.
  _canvas->Order = isAbovePopups ? _initialSortingOrder + openPopups + 1 : _initialSortingOrder;
}

void TutorialContainer::LateUpdate() {
  if (!_target) return;
  if (!_target->GetNode().IsActive()) return HidePointer();
  // A popup over the control, such as the one that asks before quitting, takes the presses while it is there.
  const bool covered = !IsInFront(*_target);
  // Acts only when the state changes; showing the pointer at each frame would start its tap over
  // and over.
  if (covered && !_isCovered) {
    _isCovered = true;
    _inputLock.Dispose();
    _pointer->Hide();
  } else if (!covered && _isCovered) {
    Uncover();
  }
  if (!_isCovered) _pointer->Follow(PointOf(*_target));
}

// The front hit at the centre must be the target or something under it, such as its label. No hit
// at all counts as covered.
bool TutorialContainer::IsInFront(const RectTransform& target) {
  const std::vector<Node*> hits = EventSystem::RaycastInterface(target.ScreenBounds().Center());
  const Node& node = target.GetNode();
  return !hits.empty() && (hits.front() == &node || hits.front()->IsUnder(node));
}

// The pointer's parent must exist and have a RectTransform: the pixel is taken to world space,
// then to that parent's space, and the depth is set to 0.
Vec3 TutorialContainer::PointOf(const RectTransform& target) const {
  Node& parent = *_pointer->GetNode().Parent();
  const Vec2 pixel = target.ScreenBounds().Center();
  return {Vec2(parent.InverseTransformPoint(parent.RequireComponent<RectTransform>().ScreenToWorld(pixel))), 0};
}

}  // namespace Kelvane::Zovavod
