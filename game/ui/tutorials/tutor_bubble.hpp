#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace Kelvane {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The farmer's speech bubble of the tutorials, in the level and on the farm: it grows to its text away from its edge
/// of the screen, and fades in and out.
class TutorBubble final : public Component {
 public:
  static void Describe(Type<TutorBubble>& type);

  /// The text as it stands. At the top of the screen it hangs down, elsewhere it grows upwards.
  void Show(std::string text, bool atTop);
  void Hide();
  bool IsShown() const { return _shown; }
  /// The plate behind the text.
  RectTransform& Background() const { return *_background; }

 private:
  Ref<Text> _message;
  Ref<CanvasGroup> _group;
  Ref<RectTransform> _background;
  float _fadeTime = 0.4f;
  float _minBackHeight = 265;
  /// Above and below the text together.
  float _padding = 80;

  bool _shown = false;
};

}  // namespace Kelvane::Zovavod
