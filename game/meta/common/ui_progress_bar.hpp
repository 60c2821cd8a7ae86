#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace Kelvane {
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// A fill across its container, with a label.
class UIProgressBar : public Component {
 public:
  static void Describe(Type<UIProgressBar>& type);

  /// From 0 to 1 of the container's width. Hides the fill at 0; shows no less than the least width unless a tween
  /// is drawing it.
  void SetProgress(float progress, bool isAnimation);
  void SetText(std::string text);

 protected:
  Ref<RectTransform> _fill;
  Ref<RectTransform> _fillContainer;
  Ref<Text> _label;
  float _minWidth = 0;
};

}  // namespace Kelvane::Zovavod
