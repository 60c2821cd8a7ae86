/*
 * Copies a target into the overlay, places a hand below it and lets a coroutine wait for a tap
 * inside the target. Show remembers the original target's rect, and taps are tested against it, so
 * a wait can end by a tap only after Show; ShowHand alone remembers no target.
 */
#include "core/battle_pass/panel/tutorial_view.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void BattlePassTutorialView::Describe(Type<BattlePassTutorialView>& type) {
  type.Bases<Component>();
  type.Field("_blocker", &BattlePassTutorialView::_blocker);
  type.Field("_clickBlocker", &BattlePassTutorialView::_clickBlocker);
  type.Field("_hand", &BattlePassTutorialView::_hand);
}

void BattlePassTutorialView::Show(RectTransform& visibleRect) {
  Node& copy = Clone(visibleRect.GetNode(), GetNode());
  // The copy has another parent, so the world position is taken over explicitly.
  copy.SetPosition(visibleRect.GetNode().Position());
  _visibleObject = copy;
  _visibleRect = visibleRect;
  ShowHand(visibleRect);
  if (_blocker) _blocker->SetActive(true);
  _isShowing = true;
}

void BattlePassTutorialView::ShowHand(RectTransform& rectForHand) {
  if (_hand) {
    Node& hand = _hand->GetNode();
    hand.SetActive(true);
    hand.SetSiblingIndex(static_cast<int>(hand.Parent()->Children().size()) - 1);
    hand.SetPosition(rectForHand.GetNode().Position());
    // Read after the hand was moved onto the target, then lowered by one and a half target
    // heights: 300 units for a height of 200.
    const Vec2 anchored = _hand->AnchoredPosition();
    _hand->SetAnchoredPosition({anchored.x, anchored.y - 1.5f * rectForHand.Size().y});
  }
  _isShowing = true;
}

Task<> BattlePassTutorialView::WaitForClick() {
  _isWaitingForClick = true;
  if (_clickBlocker) {
    Node& blocker = _clickBlocker->GetNode();
    blocker.SetActive(true);
    blocker.SetSiblingIndex(static_cast<int>(blocker.Parent()->Children().size()) - 1);
  }
  _clickTaskCompletionSource = {};
  // The local copy keeps this wait on its own source even if a later call replaces the field.
  const CompletionSource<> waiting = _clickTaskCompletionSource;
  co_await waiting.GetTask();
  _isWaitingForClick = false;
}

void BattlePassTutorialView::OnPointerClick(const Pointer& pointer) {
  if (!_isWaitingForClick || !_visibleRect) return;
  if (!_visibleRect->ScreenBounds().Contains(pointer.Position)) return;
  // Cleared before the result is set, so a second tap finds no wait and is ignored.
  _isWaitingForClick = false;
  _clickTaskCompletionSource.TrySetResult();
}

void BattlePassTutorialView::Hide() {
  if (_visibleObject) _visibleObject->Destroy();
  _visibleObject = {};
  if (_clickBlocker) _clickBlocker->GetNode().SetActive(false);
  if (_hand) _hand->GetNode().SetActive(false);
  if (_blocker) _blocker->SetActive(false);
  _isShowing = false;
}

void BattlePassTutorialView::OnDestroy() {
  _isWaitingForClick = false;
  _clickTaskCompletionSource.TrySetCanceled();
}

}  // namespace Kelvane::Core
