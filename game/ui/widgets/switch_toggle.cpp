/*
 * Keeps the on/off state apart from its picture, which Show draws for any point between the two. A
 * tap animates that point and tells subscribers, while SetOn jumps straight to the end.
 */
#include "game/ui/widgets/switch_toggle.hpp"

#include "engine/animation/tweens.hpp"

namespace Kelvane::Zovavod {

void SwitchToggle::Describe(Type<SwitchToggle>& type) {
  type.Bases<Component>();
  type.Field("_onImage", &SwitchToggle::_onImage);
  type.Field("_offImage", &SwitchToggle::_offImage);
  type.Field("_onText", &SwitchToggle::_onText);
  type.Field("_offText", &SwitchToggle::_offText);
  type.Field("_isOn", &SwitchToggle::_isOn);
  type.Field("_isIntaractable", &SwitchToggle::_isIntaractable);
  type.Field("_toggleTime", &SwitchToggle::_toggleTime);
}

void SwitchToggle::Awake() {
  if (!HasItsGraphics()) return;
  // Both places must be read before the first Show, which moves the two knobs together.
  _onPosition = _onImage->GetRect().AnchoredPosition();
  _offPosition = _offImage->GetRect().AnchoredPosition();
  _measured = true;
  Show(_isOn);
}

void SwitchToggle::SetOn(bool isOn) {
  _isOn = isOn;
  _animation.Kill();
  // Before Awake has measured the places only the state is stored, and Awake then shows it.
  if (_measured) Show(isOn);
}

void SwitchToggle::OnPointerClick(const Pointer&) {
  // Taps during the slide are ignored, so the state cannot flip again halfway.
  if (_animation.IsActive() || !_isIntaractable) return;
  _isOn = !_isOn;
  // The state has already flipped, so turning on runs from 0 to 1.
  _animation =
      Tweens::Value<float>(GetNode(), !_isOn, _isOn, _toggleTime, [this](float onness) { Show(onness); }).SetUnscaled();
  _onValueChanged.OnNext(_isOn);
}

bool SwitchToggle::HasItsGraphics() const { return _onImage && _offImage && _onText && _offText; }

void SwitchToggle::Show(float onness) {
  if (!HasItsGraphics()) return;
  for (const Ref<Graphic>& knob : {_onImage, _offImage})
    knob->GetRect().SetAnchoredPosition(Lerp(_offPosition, _onPosition, onness));
  _onImage->Tint.A = _onText->Tint.A = onness;
  _offImage->Tint.A = _offText->Tint.A = 1 - onness;
}

}  // namespace Kelvane::Zovavod
