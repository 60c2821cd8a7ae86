/*
 * Moves one tab's screen between its states and makes its input follow them. Initialize must run
 * first, because SetState ignores changes until the shared record exists. From then on a change
 * switches the node, updates the record, announces it and last takes or releases the hold on
 * input. The transform, the canvas and the drag list are looked up at first use and kept.
 */
#include "core/panels/tab_bar/tab_bar_screen.hpp"

#include <stdexcept>

#include "core/panels/tab_bar/navigator_input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<TabBarScreenState>& values) {
  values.Add(TabBarScreenState::None, "None").Add(TabBarScreenState::Hide, "Hide");
  values.Add(TabBarScreenState::Show, "Show").Add(TabBarScreenState::Moving, "Moving");
}

void TabBarScreen::Initialize(TabBarSelector& selector) {
  SetGraphicRaycaster(GetNode().GetOrAddComponent<CanvasGroup>());
  GetNode().SetLayer(Layer::UI);
  Selector = &selector;
  _stateInfo = std::make_shared<ScreenStateInfo>(ScreenStateInfo{this, TabBarScreenState::None});
  _onScreenStateChanged.SetAndForceNotify(_stateInfo);
}

void TabBarScreen::SetGraphicRaycaster(CanvasGroup& raycaster) {
  _graphicRaycaster = raycaster;
  InteractableElement = std::make_unique<TabBarInteractableElementOf<CanvasGroup>>(_graphicRaycaster);
}

void TabBarScreen::SetState(TabBarScreenState state) {
  if (!_stateInfo || _stateInfo->State == state) return;
  GetNode().SetActive(state != TabBarScreenState::Hide);
  _stateInfo->State = state;
  // The property already holds this very pointer, so the notification is forced rather than left
  // to a comparison of values.
  _onScreenStateChanged.SetAndForceNotify(_stateInfo);
  UpdateInteractable();
}

void TabBarScreen::UpdateInteractable() {
  switch (State()) {
    case TabBarScreenState::Hide:
    case TabBarScreenState::Moving:
      // A screen that goes from Hide to Moving keeps the hold it has, so Show has just one to
      // drop.
      if (!_interactableDisposable && InteractableElement) _interactableDisposable = InteractableElement->Disable();
      break;
    case TabBarScreenState::Show:
      _interactableDisposable.reset();
      break;
    case TabBarScreenState::None:
      break;
  }
}

RectTransform& TabBarScreen::RectTransform() {
  if (!_rectTransform) _rectTransform = GetNode().RequireComponent<Kelvane::RectTransform>();
  return *_rectTransform;
}

Canvas& TabBarScreen::RootCanvas() {
  if (!_rootCanvas) {
    Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    _rootCanvas = root->GetComponentInChildren<Canvas>();
  }
  // A failed search leaves the reference empty, so the next call searches again.
  if (!_rootCanvas) throw std::logic_error("The tab bar's screen " + GetNode().Path() + " lies on no canvas");
  return *_rootCanvas;
}

const std::vector<Ref<Node>>* TabBarScreen::GetDisabledDrag() {
  // The outer optional tells "not looked up yet" from "looked up, none found", so a screen without
  // a list is searched once.
  if (!_disabledDrags)
    _disabledDrags = Ref<NavigatorInputDisabledDrags>(GetNode().GetComponentInChildren<NavigatorInputDisabledDrags>());
  return *_disabledDrags ? &(*_disabledDrags)->DisabledDrag() : nullptr;
}

}  // namespace Kelvane::Core
