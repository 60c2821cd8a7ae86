/*
 * Drives the looks of one button: a state chooses what is shown, a slide tween moves the node
 * along X, and an attention sequence rotates the same node. The two tweens change different
 * properties, so they can run together. Each is killed before its successor starts, and the slide
 * position also sets the opacity.
 */
#include "game/core_game/hud/booster_visual.hpp"

#include "engine/animation/tweens.hpp"
#include "game/ui/widgets/booster_badge.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr int AttentionVibrato = 70;

}  // namespace

void BoosterVisual::Describe(Type<BoosterVisual>& type) {
  type.Bases<CanvasElement>();
  type.Field("_button", &BoosterVisual::_button);
  type.Field("_badge", &BoosterVisual::_badge);
  type.Field("_shakeAnimation", &BoosterVisual::_shakeAnimation);
  type.Field("_icon", &BoosterVisual::_icon);
  type.Field("_placeholder", &BoosterVisual::_placeholder);
  type.Field("_hiddenX", &BoosterVisual::_hiddenX);
}

void BoosterVisual::SetState(BoosterUIState state, int amount) {
  using enum BoosterUIState;
  _state = state;
  _button->GetNode().SetActive(state != Hidden);
  _button->Interactable = state != Disabled && state != Activated;
  if (_placeholder) _placeholder->SetActive(state == Hidden);
  if (state == Disabled) return;

  if (_icon) _icon->SetActive(state == Activated);
  _badge->GetNode().SetActive(state != Activated);
  _badge->Show(amount, state == AdBadge);
}

Tween BoosterVisual::SlideIn(Ease ease) {
  // Flips before the move begins, so the button already admits the pointer while it slides.
  _slidIn = true;
  _slide.Kill();
  return _slide = Tweens::LocalMoveX(GetNode(), 0, HudMoveTime).SetEase(ease).SetUnscaled();
}

void BoosterVisual::SlideOut(bool immediately) {
  _slidIn = false;
  _slide.Kill();
  _slide = Tweens::LocalMoveX(GetNode(), _hiddenX, HudMoveTime).SetUnscaled();
  if (immediately) _slide.Complete();
}

void BoosterVisual::Restyle(Painter::Brush& brush) const {
  // With _hiddenX at 200, an X of 50 leaves 0.75 of the alpha and an X of 200 leaves none. An
  // overshoot past 0 is clamped to full. The test keeps a zero out of the division.
  if (_hiddenX != 0) brush.Tint.A *= Clamp01(1 - GetNode().LocalPosition().x / _hiddenX);
}

void BoosterVisual::Shake() const { _shakeAnimation->Play(); }

void BoosterVisual::DrawAttention(const AttentionShake& shake) {
  StopAttention();
  // Has to follow StopAttention, which clears this flag.
  _repeating = shake.RepeatAfter.has_value();
  _attention = Tweens::Sequence(GetNode())
                   .AppendInterval(shake.Wait)
                   .Append(Tweens::ShakeRotation(GetNode(), shake.Time, {{0, 0, shake.Degrees}, AttentionVibrato}))
                   .AppendInterval(shake.RepeatAfter.value_or(0))
                   .SetLoops(_repeating ? Tween::Forever : 1)
                   .SetUnscaled();
}

void BoosterVisual::StopAttention() {
  _attention.Kill();
  _repeating = false;
  // A killed shake leaves the node at whatever angle it had, so it is set straight here.
  GetNode().SetLocalRotation(NoRotation);
}

}  // namespace Kelvane::Zovavod
