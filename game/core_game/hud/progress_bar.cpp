/*
 * Turns a progress value into a fill width, a label and a notice to subscribers, all in one call
 * of SetProgress.
 */
#include "game/core_game/hud/progress_bar.hpp"

#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Zovavod {

void ProgressBar::Describe(Type<ProgressBar>& type) {
  type.Bases<Component>();
  type.Field("_fill", &ProgressBar::_fill);
  type.Field("_fillBorders", &ProgressBar::_fillBorders);
  type.Field("_label", &ProgressBar::_label);
}

void ProgressBar::SetProgress(float progress, const std::string& text, float updateTime) {
  // Y is the width when empty, so with the default borders 0.5 gives 376.4.
  const float width = Lerp(_fillBorders.y, _fillBorders.x, progress);
  const bool animated = updateTime > 0;
  // A tween left from an earlier call would go on overwriting the new width.
  Tweens::KillAll(_fill->GetNode());
  if (animated) {
    Tweens::Width(*_fill, width, updateTime).SetEase(Ease::Linear).SetUnscaled();
  } else {
    _fill->SetWidth(width);
  }
  _label->SetText(text.empty() ? fmt::format("{}%", static_cast<int>(progress * 100)) : text);
  _progressListener.OnNext({progress, animated});
}

}  // namespace Kelvane::Zovavod
