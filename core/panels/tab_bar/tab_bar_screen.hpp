#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/panels/tab_bar/tab_bar_interactable_element.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class IPanel;
class NavigatorInputDisabledDrags;
class TabBarSelector;

/// None until the pager first places the screen; Moving while it is in view and the pager moves.
enum class TabBarScreenState { None, Hide, Show, Moving };
void DescribeEnum(Enum<TabBarScreenState>& values);

/// The holder of one tab's screen. Only a screen that rests in view takes presses.
class TabBarScreen final : public Component {
 public:
  /// One record per screen, announced again at every change.
  struct ScreenStateInfo {
    TabBarScreen* Screen = nullptr;
    TabBarScreenState State = TabBarScreenState::None;
  };

  static void Describe(Type<TabBarScreen>& type) { type.Bases<Component>(); }

  void Initialize(TabBarSelector& selector);
  void OnShow() { SetState(TabBarScreenState::Show); }
  void OnHide() { SetState(TabBarScreenState::Hide); }
  void OnMoving() { SetState(TabBarScreenState::Moving); }
  void UpdateInteractable();

  Kelvane::RectTransform& RectTransform();
  Canvas& RootCanvas();
  /// The nodes of this screen on which a paging drag must not start; none when the screen lists none.
  const std::vector<Ref<Node>>* GetDisabledDrag();
  /// Every change, though the record is always the same one.
  ReadOnlyReactiveProperty<std::shared_ptr<ScreenStateInfo>> OnScreenStateChanged() const {
    return _onScreenStateChanged;
  }
  TabBarScreenState State() const { return _stateInfo ? _stateInfo->State : TabBarScreenState::None; }
  CanvasGroup& GraphicRaycaster() const { return *_graphicRaycaster; }

  TabBarSelector* Selector = nullptr;
  /// The loader of the panel inside; none until the tab bar sets it.
  IPanel* Panel = nullptr;
  std::unique_ptr<TabBarInteractableElement> InteractableElement;

 private:
  void SetState(TabBarScreenState state);
  void SetGraphicRaycaster(CanvasGroup& raycaster);

  Ref<CanvasGroup> _graphicRaycaster;
  std::shared_ptr<ScreenStateInfo> _stateInfo;
  Ref<Kelvane::RectTransform> _rectTransform;
  Ref<Canvas> _rootCanvas;
  std::optional<Ref<NavigatorInputDisabledDrags>> _disabledDrags;
  std::optional<Disposable> _interactableDisposable;
  ReactiveProperty<std::shared_ptr<ScreenStateInfo>> _onScreenStateChanged;
};

}  // namespace Kelvane::Core
