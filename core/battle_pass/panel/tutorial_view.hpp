#pragma once

#include "engine/async/task.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The overlay of the pass panel's first-open tutorial: it covers the panel, lifts a copy of the target above the
/// cover, points a hand at it and reports a tap inside it.
class BattlePassTutorialView : public Component, public IPointerHandler {
 public:
  static void Describe(Type<BattlePassTutorialView>& type);

  void OnPointerClick(const Pointer& pointer) override;
  virtual void Show(RectTransform& visibleRect);
  virtual void ShowHand(RectTransform& rectForHand);
  /// Ends with a tap inside the target; cancelled when the view goes.
  virtual Task<> WaitForClick();
  virtual void Hide();

  bool IsShowing() const { return _isShowing; }

 protected:
  void OnDestroy() override;

 private:
  Ref<Node> _blocker;
  Ref<RectTransform> _clickBlocker;
  Ref<RectTransform> _hand;

  Ref<Node> _visibleObject;
  Ref<RectTransform> _visibleRect;
  CompletionSource<> _clickTaskCompletionSource;
  bool _isWaitingForClick = false;
  bool _isShowing = false;
};

}  // namespace Kelvane::Core
