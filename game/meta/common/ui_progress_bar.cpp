/*
 * Draws progress by setting the fill's width to a share of its container's, and hides the fill's
 * node at exactly 0.
 */
#include "game/meta/common/ui_progress_bar.hpp"

#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {

void UIProgressBar::Describe(Type<UIProgressBar>& type) {
  type.Bases<Component>();
  type.Field("_fill", &UIProgressBar::_fill);
  type.Field("_fillContainer", &UIProgressBar::_fillContainer);
  type.Field("_label", &UIProgressBar::_label);
  type.Field("_minWidth", &UIProgressBar::_minWidth);
}

void UIProgressBar::SetProgress(float progress, bool isAnimation) {
  Node& fill = _fill->GetNode();
  if (progress == 0) {
    fill.SetActive(false);
    return;
  }
  if (!fill.IsActiveSelf()) fill.SetActive(true);
  float width = _fillContainer->Size().x * progress;
  // In a container 200 wide with a least width of 20, a progress of 0.02 gives 4, raised to 20
  // here. An animated call keeps the 4, so that a tween does not stick at the least width.
  if (!isAnimation) width = std::max(width, _minWidth);
  _fill->SetWidth(width);
}

void UIProgressBar::SetText(std::string text) { _label->SetText(std::move(text)); }

}  // namespace Kelvane::Zovavod
