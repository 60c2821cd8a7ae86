/*
 * Routes one drag to either the list or the pager, with _moveType as the state. OnBeginDrag clears
 * it, OnDrag settles it and then forwards each step, and OnEndDrag or OnDisable closes the drag
 * for whichever side had it. The list is told of the beginning at once, the pager only when it
 * wins.
 */
#include "core/panels/tab_bar/navigator_input_scroll_helper.hpp"

#include <cmath>
#include <utility>

#include "core/panels/tab_bar/navigator_input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/controls/scroll_view.hpp"

namespace Kelvane::Core {

void NavigatorInputScrollHelper::Describe(Type<NavigatorInputScrollHelper>& type) {
  type.Bases<Component, IDragHandler>();
  type.Field("_scrollView", &NavigatorInputScrollHelper::_scrollView);
  type.Field("_recyclingList", &NavigatorInputScrollHelper::_recyclingList);
}

// Climbs to the topmost node and searches down from there. The result is cached, but a search that
// found nothing is repeated at the next call.
NavigatorInput* NavigatorInputScrollHelper::NavigatorInput() {
  if (!_navigatorInput) {
    Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    _navigatorInput = root->GetComponentInChildren<Kelvane::Core::NavigatorInput>();
  }
  return _navigatorInput.Get();
}

void NavigatorInputScrollHelper::SetScrollEnable(bool enabled) {
  if (_scrollView) _scrollView->SetScrollEnabled(enabled);
  if (_recyclingList) _recyclingList->SetScrollEnabled(enabled);
}

void NavigatorInputScrollHelper::BeginDrag(const Pointer& pointer) {
  if (_scrollView) _scrollView->OnBeginDrag(pointer);
  if (_recyclingList) _recyclingList->OnBeginDrag(pointer);
}

void NavigatorInputScrollHelper::Drag(const Pointer& pointer) {
  if (_scrollView) _scrollView->OnDrag(pointer);
  if (_recyclingList) _recyclingList->OnDrag(pointer);
}

void NavigatorInputScrollHelper::EndDrag(const Pointer& pointer) {
  if (_scrollView) _scrollView->OnEndDrag(pointer);
  if (_recyclingList) _recyclingList->OnEndDrag(pointer);
}

void NavigatorInputScrollHelper::OnInitializePotentialDrag(const Pointer& pointer) {
  // Passed on before anyone has won, because the pager measures its angle from this position.
  if (auto* input = NavigatorInput()) input->OnInitializePotentialDrag(pointer);
}

void NavigatorInputScrollHelper::OnBeginDrag(const Pointer& pointer) {
  SetScrollEnable(true);
  BeginDrag(pointer);
  _moveType = NavigatorInputMoveType::None;
}

void NavigatorInputScrollHelper::OnDrag(const Pointer& pointer) {
  auto* input = NavigatorInput();
  if (!input) return;
  switch (_moveType) {
    case NavigatorInputMoveType::Scroll:
      Drag(pointer);
      break;
    case NavigatorInputMoveType::Drag:
      input->OnDrag(pointer);
      break;
    case NavigatorInputMoveType::None: {
      const float across = std::abs(pointer.Delta.x);
      const float along = std::abs(pointer.Delta.y);
      // A step of (6, -4) goes to the pager and (3, -8) to the list, while (5, 5) leaves the
      // choice to the next step.
      if (across > along) {
        SetScrollEnable(false);
        // Must precede the pager's OnDrag: it clears the verdict of the previous drag, which would
        // otherwise still apply.
        input->OnBeginDrag(pointer);
        _moveType = NavigatorInputMoveType::Drag;
        // The deciding step is forwarded too, so its movement is not lost. The pager may still
        // refuse the drag by its own tests.
        input->OnDrag(pointer);
      } else if (across < along) {
        SetScrollEnable(true);
        _moveType = NavigatorInputMoveType::Scroll;
        Drag(pointer);
      }
      break;
    }
  }
  _lastPointerEventData = pointer;
}

void NavigatorInputScrollHelper::OnEndDrag(const Pointer& pointer) {
  auto* input = NavigatorInput();
  if (!input) return;
  if (_moveType == NavigatorInputMoveType::Scroll) EndDrag(pointer);
  if (_moveType == NavigatorInputMoveType::Drag) input->OnEndDrag(pointer);
  // Undoes the switching off that happened if the pager won, so the list can scroll again.
  SetScrollEnable(true);
  _moveType = NavigatorInputMoveType::None;
}

void NavigatorInputScrollHelper::OnDisable() {
  const std::optional<Pointer> last = std::exchange(_lastPointerEventData, std::nullopt);
  if (!last) return;
  // After a normal end the last event is still stored, but _moveType is None by then, so neither
  // side is ended twice.
  if (_moveType == NavigatorInputMoveType::Scroll) EndDrag(*last);
  if (_moveType == NavigatorInputMoveType::Drag) {
    if (auto* input = NavigatorInput()) input->OnEndDrag(*last);
  }
}

}  // namespace Kelvane::Core
