#pragma once

#include <optional>

#include "engine/input/pointer_handler.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class RecyclingList;
class ScrollView;
}  // namespace Kelvane

namespace Kelvane::Core {

class NavigatorInput;

/// Put inside a vertical list of a tab's screen, on a node below the list such as its content: each drag that starts
/// there goes whole either to the list or to the tab bar's gesture reader, by the larger axis of its first step that is
/// not exactly diagonal.
class NavigatorInputScrollHelper final : public Component, public IDragHandler {
 public:
  /// Who has the current drag: nobody yet, the tab bar's pager, or the list.
  enum class NavigatorInputMoveType { None, Drag, Scroll };

  static void Describe(Type<NavigatorInputScrollHelper>& type);

  void OnInitializePotentialDrag(const Pointer& pointer) override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

  /// Switches the lists' own scrolling on or off.
  void SetScrollEnable(bool enabled);
  /// These hand the event to whichever of the lists are set.
  void BeginDrag(const Pointer& pointer);
  void EndDrag(const Pointer& pointer);
  void Drag(const Pointer& pointer);

  /// The first gesture reader under the root of this node's tree, found on first use; none when there is none.
  Kelvane::Core::NavigatorInput* NavigatorInput();
  NavigatorInputMoveType MoveType() const { return _moveType; }

 protected:
  /// A drag cut short ends for whichever of the list and the pager had it.
  void OnDisable() override;

 private:
  Ref<ScrollView> _scrollView;
  Ref<RecyclingList> _recyclingList;
  Ref<Kelvane::Core::NavigatorInput> _navigatorInput;
  /// Forgotten once a disabling has ended its drag, so that a later one does not end it again.
  std::optional<Pointer> _lastPointerEventData;
  NavigatorInputMoveType _moveType = NavigatorInputMoveType::None;
};

}  // namespace Kelvane::Core
