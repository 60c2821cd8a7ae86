/*
 * Draws a progress whose whole part is the stage's list position and whose fraction is that
 * stage's fill. `SetProgress` either jumps there or starts a tween, whose values pass through
 * `UpdateProgress`: it draws the value and announces the stage that was left. `_progress` holds
 * the position last reached, and is both the start of the next tween and the measure for noticing
 * a new stage.
 */
#include "core/endless/endless_promo_progress_panel.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/tweens.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void EndlessPromoTooltipItem::Describe(Type<EndlessPromoTooltipItem>& type) {
  type.Bases<Component>();
  type.Field("_image", &EndlessPromoTooltipItem::_image);
  type.Field("_amount", &EndlessPromoTooltipItem::_amount);
}

void EndlessPromoTooltipItem::Show() { GetNode().SetActive(true); }
void EndlessPromoTooltipItem::Hide() { GetNode().SetActive(false); }

// Formats the amount as the shortest text that reads back as the same float, so 2.5 shows as
// "2.5".
void EndlessPromoTooltipItem::SetData(std::string sprite, float amount) {
  SetData(std::move(sprite), fmt::format("{}", amount));
}

void EndlessPromoTooltipItem::SetData(std::string sprite, std::string amount) {
  // An empty sprite name keeps the current icon while the amount still changes.
  if (_image && !sprite.empty()) _image->SetSprite(std::move(sprite));
  if (_amount) _amount->SetText(std::move(amount));
}

void EndlessPromoProgressPanel::Describe(Type<EndlessPromoProgressPanel>& type) {
  type.Bases<Component>();
  type.Field("_slider", &EndlessPromoProgressPanel::_slider);
  type.Field("_currencyIcon", &EndlessPromoProgressPanel::_currencyIcon);
  type.Field("_textProgress", &EndlessPromoProgressPanel::_textProgress);
  type.Field("_rewardTooltip", &EndlessPromoProgressPanel::_rewardTooltip);
  type.Field("_currencySprite", &EndlessPromoProgressPanel::_currencySprite);
  type.Field("_animation", &EndlessPromoProgressPanel::_animation);
  type.Field("_timeAnimation", &EndlessPromoProgressPanel::_timeAnimation);
}

void EndlessPromoProgressPanel::Initialize() {
  if (_currencyIcon && !_currencySprite.empty()) _currencyIcon->SetSprite(_currencySprite);
}

Task<> EndlessPromoProgressPanel::SetProgress(float progress, std::vector<EndlessPromoStageData> stages, bool isForce) {
  const int count = static_cast<int>(stages.size());
  if (isForce) {
    // A tween left running would overwrite the forced position with its next value.
    _tweener.Kill();
    _progress = progress;
    // Draws directly instead of through `UpdateProgress`, so a jump across stages announces none
    // of them as left.
    SetVisualProgress(progress, stages, count);
    co_return;
  }
  _tweener.Kill();
  // The tween's callback shares ownership of the stages, so they live as long as it may still draw
  // them.
  auto shared = std::make_shared<const std::vector<EndlessPromoStageData>>(std::move(stages));
  // Starts from where the bar stands, not from the old destination: a move from 1.2 to 1.8 stopped
  // at 1.5 goes on from 1.5.
  _tweener = Tweens::Value(GetNode(), _progress, progress, _timeAnimation,
                           [this, shared, count](float value) { UpdateProgress(value, *shared, count); });
  if (!_animation.Keys.empty()) _tweener.SetEase(_animation);
  co_await _tweener;
}

void EndlessPromoProgressPanel::UpdateProgress(float progress, const std::vector<EndlessPromoStageData>& stages,
                                               int count) {
  SetVisualProgress(progress, stages, count);
  // Read before `_progress` is overwritten: going from 0.9 to 1.1 gives 0 here and 1 below, so
  // stage 0 is announced. The new position is stored before the announcement, so a listener that
  // asks for `CurrentStage` gets the new one.
  const int left = CurrentStage();
  _progress = progress;
  if (static_cast<int>(std::floor(progress)) != left) _onFillStage.OnNext(left);
}

// `count` must not exceed the size of `stages`, as it bounds the index. With targets 10, 20 and
// 30, a progress of 1.25 shows "5/20" and a quarter fill.
void EndlessPromoProgressPanel::SetVisualProgress(float progress, const std::vector<EndlessPromoStageData>& stages,
                                                  int count) {
  if (count <= 0 || stages.empty()) return;
  // At the end of the last stage the fraction is 0, which would draw an empty bar; 3.0 of three
  // stages counts as full and, with the index clamped to 2, shows "30/30".
  const float fill = progress < static_cast<float>(count) ? progress - std::floor(progress) : 1.0f;
  const int index = std::clamp(static_cast<int>(std::floor(progress)), 0, count - 1);
  const int target = stages[index].Target;
  // Rounded, not truncated: the points went through a float division, and 7 of 20 may come back
  // slightly under 7.
  const auto points = static_cast<int>(std::nearbyint(std::clamp(fill, 0.0f, 1.0f) * static_cast<float>(target)));
  if (_textProgress) _textProgress->SetText(fmt::format("{0}/{1}", points, target));
  if (_slider) _slider->SetValue(fill);
}

// The tween's callback holds a bare `this`, so it must not run on after the component.
void EndlessPromoProgressPanel::OnDestroy() { _tweener.Kill(); }

}  // namespace Kelvane::Core
