#pragma once

#include <string>

#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Canvas;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class TutorBubble;
class TutorHand;

/// The hand of the farm's tutorial, tapping on a control.
class TutorialPointer final : public Component {
 public:
  static void Describe(Type<TutorialPointer>& type);

  /// At that point of its parent, turned by degrees about the axis out of the screen, and flipped left to right.
  void Show(Vec3 local, float rotation, bool isMirrored);
  /// Moves it along with its control, without starting its tap again.
  void Follow(Vec3 local);
  void Hide();
  bool IsShown() const;

 private:
  Ref<TutorHand> _hand;
};

/// The farm's tutorial message, in the game's speech bubble.
class TutorialMessage final : public Component {
 public:
  static void Describe(Type<TutorialMessage>& type);

  void Show(std::string text);
  void Hide();

 private:
  Ref<TutorBubble> _bubble;
  bool _isVisible = false;
};

/// The farm's tutorial on the screen: its pointer at a control and its message. It is drawn over the farm's screen,
/// and over every panel for a control of a popup. While the pointer shows, only its control takes presses; while
/// something else covers the control, the pointer steps aside and the rest of the screen takes them.
class TutorialContainer final : public Component {
 public:
  static void Describe(Type<TutorialContainer>& type);

  /// Above popups the overlay comes just over the open ones.
  void ShowPointer(RectTransform& target, float rotation, bool isMirrored, bool isAbovePopups, int openPopups);
  void ShowMessage(std::string text, bool isOnTop);
  void HidePointer();
  void HideMessage();
  void SetContainerSortingOrder(bool isAbovePopups, int openPopups);
  /// The control that the pointer shows, or null.
  RectTransform* PointerTarget() const { return _isCovered ? nullptr : _target.Get(); }

 private:
  void Awake() override;
  /// Follows the control as it moves, steps aside while it is covered, and lets go when it has gone.
  void LateUpdate() override;
  void Uncover();
  /// No other control of the interface is in front of its centre.
  static bool IsInFront(const RectTransform& target);
  /// Where the pointer goes to show the centre of the control.
  Vec3 PointOf(const RectTransform& target) const;

  Ref<TutorialPointer> _pointer;
  Ref<TutorialMessage> _message;
  Ref<Node> _topContainer;
  Ref<Node> _bottomContainer;
  Ref<Canvas> _canvas;
  /// Over the popups and the system's panels, below the splash.

  int _initialSortingOrder = 0;
  Ref<RectTransform> _target;
  float _rotation = 0;
  bool _isMirrored = false;
  bool _isCovered = false;
  Disposable _inputLock;
};

}  // namespace Kelvane::Zovavod
