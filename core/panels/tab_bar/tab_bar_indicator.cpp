/*
 * Places the highlight of a tab bar and slides it from tab to tab. The constructor keeps the tabs
 * that are active at that moment and puts the highlight at the default tab without a tween; later
 * moves work out the target from the widths of those tabs, the row's spacing and the chosen tab's
 * share. The tabs are held as plain pointers, so they must outlive the indicator's last move.
 */
#include "core/panels/tab_bar/tab_bar_indicator.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/layout/line_layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Core {

TabBarIndicator::TabBarIndicator(RectTransform& layoutGroup, RectTransform& rectTransform,
                                 const std::vector<TabBarSelector*>& selectors, TabBarSelector& defaultSelector,
                                 float moveDuration, bool autosize, float autosizeOffset)
    : _rectTransform(rectTransform),
      _layoutGroup(layoutGroup.GetNode().GetComponent<LineLayout>()),
      _moveDuration(moveDuration) {
  if (!_layoutGroup)
    throw std::logic_error("The tab bar's buttons " + layoutGroup.GetNode().Path() + " have no row layout");
  for (TabBarSelector* selector : selectors) {
    if (selector && selector->GetNode().IsActiveSelf()) _selectorsList.push_back(selector);
  }
  const RectTransform& tab = *defaultSelector.RectTransform;
  rectTransform.SetAnchoredPosition({tab.AnchoredPosition().x, rectTransform.AnchoredPosition().y});
  if (autosize) rectTransform.SetWidth(tab.SizeDelta().x + autosizeOffset);
}

void TabBarIndicator::MoveTo(TabBarSelector& selector, bool force) {
  // Stops a running slide first, or it would carry on and overwrite a forced position.
  _tween.Kill();
  const Vec2 target = CalculateButtonPosition(selector);
  if (force) {
    _rectTransform->SetAnchoredPosition(target);
    return;
  }
  _tween = Tweens::AnchoredMoveX(*_rectTransform, target.x, _moveDuration).SetEase(Ease::Linear);
}

Vec2 TabBarIndicator::CalculateButtonPosition(const TabBarSelector& selector) const {
  const auto found = std::ranges::find(_selectorsList, &selector);
  const float a = found == _selectorsList.end() ? -1.f : static_cast<float>(found - _selectorsList.begin());
  const float n = static_cast<float>(_selectorsList.size());
  float sum = 0;
  for (const TabBarSelector* each : _selectorsList) sum += each->RectTransform->SizeDelta().x;
  const float gap = _layoutGroup->Spacing;
  const float flexible = selector.LayoutElement ? selector.LayoutElement->FlexibleSize.x : 1;
  // The width of one share, which the formula takes as the width of the other tabs. Tabs of 150,
  // 100 and 100 with no gap and a share of 1.5 for the first give unit 100 and sum 350, so x is
  // 100 + (350 - 400) / 2 = 75, the middle of the first tab.
  const float unit = selector.RectTransform->SizeDelta().x / (flexible > 0 ? flexible : 1);
  const float x = unit * (a + 1) + (sum - unit * (n + 1) - gap * (n - 1)) * 0.5f + gap * (a + 1) / n;
  return {x, _rectTransform->AnchoredPosition().y};
}

}  // namespace Kelvane::Core
