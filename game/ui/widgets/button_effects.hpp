#pragma once

#include <vector>

#include "core/widgets/button_click_animator.hpp"

namespace Kelvane {
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Shrinks the listed nodes while its own is pressed.
class ButtonClickScale final : public Core::ButtonClickAnimator {
 public:
  static void Describe(Type<ButtonClickScale>& type);

 private:
  std::vector<Ref<Node>> Scaled() const override { return _transformsToScale; }

  std::vector<Ref<Node>> _transformsToScale;
};

/// Shakes the listed nodes when a press on its own ends.
class ButtonClickShake final : public Component, public IPointerHandler {
 public:
  static void Describe(Type<ButtonClickShake>& type);

  void OnPointerUp(const Pointer& pointer) override;

 private:
  /// While this is not interactable, nothing shakes.
  Ref<Button> _interactableTarget;
  std::vector<Ref<Node>> _transformsToShake;
  float _shakeTime = 0.3f;
  bool _ignoreOnDrag = true;
};

/// The picture and the label of a button, for code that fills them in.
class ImageTextButton final : public Component {
 public:
  static void Describe(Type<ImageTextButton>& type);

  Ref<Kelvane::Image> Image;
  Ref<Kelvane::Text> Text;
};

namespace ButtonExtensions {

inline void ToggleColor(Button& button, Color color) { button.Colors.Normal = color; }

}  // namespace ButtonExtensions

}  // namespace Kelvane::Zovavod
