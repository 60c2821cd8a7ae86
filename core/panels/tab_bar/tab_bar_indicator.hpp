#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class LineLayout;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class TabBarSelector;

/// The highlight under the selected tab. It slides to a tab's place in the row as the row will be once that tab has
/// widened.
class TabBarIndicator {
 public:
  TabBarIndicator(RectTransform& layoutGroup, RectTransform& rectTransform,
                  const std::vector<TabBarSelector*>& selectors, TabBarSelector& defaultSelector, float moveDuration,
                  bool autosize, float autosizeOffset);
  TabBarIndicator(const TabBarIndicator&) = delete;
  ~TabBarIndicator() { _tween.Kill(); }

  void MoveTo(TabBarSelector& selector, bool force);
  Vec2 CalculateButtonPosition(const TabBarSelector& selector) const;

 private:
  Ref<RectTransform> _rectTransform;
  Ref<LineLayout> _layoutGroup;
  float _moveDuration;
  Tween _tween;
  std::vector<TabBarSelector*> _selectorsList;
};

}  // namespace Kelvane::Core
