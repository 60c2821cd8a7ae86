/*
 * Runs a spring on the press state and turns its depth into a scale for painting, beside a tint
 * that fades towards the state's colour. The pointer handlers set the state, Update moves spring
 * and tint, and Restyle applies the depth to the brush.
 */
#include "engine/ui/controls/button.hpp"

#include <algorithm>

#include "engine/async/time.hpp"

namespace Kelvane {
namespace {

constexpr float Stiffness = 900;
// Below the critical damping of 2 * sqrt(900) = 60, so the depth overshoots and swings before it
// settles.
constexpr float Damping = 20;
/// The spring is unstable over longer steps.
constexpr float LongestStep = 1 / 50.f;

}  // namespace

void ButtonColors::Describe(Type<ButtonColors>& type) {
  type.Field("Normal", &ButtonColors::Normal);
  type.Field("Pressed", &ButtonColors::Pressed);
  type.Field("Disabled", &ButtonColors::Disabled);
  type.Field("FadeDuration", &ButtonColors::FadeDuration);
}

void Button::Describe(Type<Button>& type) {
  type.Bases<Control>();
  type.Field("Squash", &Button::Squash);
  type.Field("Colors", &Button::Colors);
  type.Field("TargetGraphic", &Button::TargetGraphic);
}

// A button that was disabled in mid press or mid fade comes back at rest, in its state's colour at
// once.
void Button::OnEnable() {
  _pressed = false;
  _depth = 0;
  _depthSpeed = 0;
  _tint = StateColor();
  ShowTint(_tint);
}

void Button::Update() {
  const float step = std::min(Time::UnscaledDelta(), LongestStep);
  // The new speed already moves the depth in this frame: from rest, a press with a step of 0.02
  // gives a speed of 18 and a depth of 0.36.
  _depthSpeed += (Stiffness * (static_cast<float>(_pressed) - _depth) - Damping * _depthSpeed) * step;
  _depth += _depthSpeed * step;

  // A share of the way that remains, so the fade slows towards its end: 0.1 seconds and a step of
  // 0.02 give 0.4. Without a duration the tint jumps.
  const float share = Colors.FadeDuration > 0 ? Clamp01(2 * step / Colors.FadeDuration) : 1;
  _tint = Lerp(_tint, StateColor(), share);
  ShowTint(_tint);
}

void Button::Restyle(Painter::Brush& brush) const {
  Control::Restyle(brush);
  const Vec2 scale = Lerp(Vec2(1), Squash, _depth);
  brush.Place.X *= scale.x;
  brush.Place.Y *= scale.y;
}

void Button::OnPointerClick(const Pointer&) {
  if (!IsInteractable()) return;
  // A tap may be over within one frame, and should still be felt.
  _depth = 1;
  _clicked.OnNext();
}

void Button::ShowTint(Color tint) {
  if (TargetGraphic) TargetGraphic->StateTint = tint;
}

Color Button::StateColor() const {
  if (!Interactable) return Colors.Disabled;
  return _pressed ? Colors.Pressed : Colors.Normal;
}

}  // namespace Kelvane
