/*
 * Flips a reactive flag on each click and lets the checkmark follow it.
 */
#include "engine/ui/controls/toggle.hpp"

namespace Kelvane {

void Toggle::Describe(Type<Toggle>& type) {
  type.Bases<Button>();
  type.Property("IsOn", &Toggle::IsOn, &Toggle::SetOn);
  type.Field("Checkmark", &Toggle::_checkmark);
}

void Toggle::Awake() {
  Button::Awake();
  Own(OnClick().Subscribe([this] { SetOn(!IsOn()); }));
  // Listening to the flag instead of the click makes the checkmark follow SetOn calls from code
  // too.
  if (_checkmark) Own(_isOn.Subscribe([this](bool on) { _checkmark->SetActive(on); }));
}

}  // namespace Kelvane
