/*
 * Draws an area's task progress as a bar fill with a count beside it and bounces the chest icon on
 * request. SetProgress does the main work: it turns counts into fractions of the full value, then
 * either sets the bar at once or returns a tween's task to await. The panel keeps no counts of its
 * own, so the caller passes previous, current and full each time.
 */
#include "game/meta/tasks_popup/area_progress_panel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/base/format.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/meta/common/ui_progress_bar.hpp"

namespace Kelvane::Zovavod {

void LocationTasksChestIcon::Describe(Type<LocationTasksChestIcon>& type) {
  type.Bases<Component>();
  type.Field("_chestAnimator", &LocationTasksChestIcon::_chestAnimator);
}

void LocationTasksChestIcon::Bounce() {
  if (_chestAnimator) return _chestAnimator->SetTrigger("Bounce");
  Tweens::PunchScale(GetNode(), Vec3(0.25f), 0.6f, 6, 0.6f);
}

void AreaProgressPanel::Describe(Type<AreaProgressPanel>& type) {
  type.Bases<Component>();
  type.Field("_barTitle", &AreaProgressPanel::_barTitle);
  type.Field("_areaProgressBar", &AreaProgressPanel::_areaProgressBar);
  type.Field("_animationCurve", &AreaProgressPanel::_animationCurve);
  type.Field("_animationDuration", &AreaProgressPanel::_animationDuration);
  type.Field("_chestIcon", &AreaProgressPanel::_chestIcon);
}

void AreaProgressPanel::SetTitleText(std::string text) {
  if (_barTitle) _barTitle->SetText(std::move(text));
}

void AreaProgressPanel::SetProgressText(int currentValue, int fullValue) {
  _areaProgressBar->SetText(FormatText("{0}/{1}", currentValue, fullValue));
}

void AreaProgressPanel::BounceChestIcon() {
  if (_chestIcon) _chestIcon->Bounce();
}

Task<> AreaProgressPanel::SetProgress(int previousValue, int currentValue, int fullValue, bool instantly) {
  // An area without tasks reads as done.
  const float full = float(std::max(fullValue, 0));
  const float previous = full > 0 ? float(previousValue) / full : 1;
  const float current = full > 0 ? float(currentValue) / full : 1;
  if (instantly) {
    _areaProgressBar->SetProgress(current, /*isAnimation=*/true);
    SetProgressText(currentValue, fullValue);
    return {};
  }
  // The old count is written before the tween starts, so the text does not wait for the first
  // tick.
  SetProgressText(previousValue, fullValue);
  Ref<AreaProgressPanel> self = this;
  const Curve curve = _animationCurve;
  return Tweens::Custom(GetNode(), _animationDuration,
                        [self, curve, previous, current, full, fullValue] {
                          return [self, curve, previous, current, full, fullValue](float t) {
                            if (!self) return;
                            // Without curve keys the fill is linear in t. The clamp keeps a curve
                            // that overshoots from pushing the bar past either end value.
                            const float k = std::clamp(curve.Keys.empty() ? t : curve.Evaluate(t), 0.f, 1.f);
                            const float value = previous + (current - previous) * k;
                            self->_areaProgressBar->SetProgress(value, /*isAnimation=*/true);
                            // Floor holds the old count until the step is complete: from 2 to 3 of
                            // 8, halfway gives 0.3125 * 8 = 2.5, shown as "2/8".
                            self->SetProgressText(int(std::floor(value * full)), fullValue);
                          };
                        })
      .AsTask();
}

}  // namespace Kelvane::Zovavod
