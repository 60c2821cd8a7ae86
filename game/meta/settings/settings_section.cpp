/*
 * Fills one settings row and passes its changes to callbacks. Setup chooses between switch and
 * button by turning the switch's node on or off, and AddChangeCallback later reads that state to
 * pick its source. Setup therefore has to run first.
 */
#include "game/meta/settings/settings_section.hpp"

#include "core/localization/localizer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/ui/widgets/switch_toggle.hpp"

namespace Kelvane::Zovavod {

void SettingsSection::Describe(Type<SettingsSection>& type) {
  type.Bases<Component>();
  type.Field("_image", &SettingsSection::_image);
  type.Field("_text", &SettingsSection::_text);
  type.Field("_toggle", &SettingsSection::_toggle);
  type.Field("_button", &SettingsSection::_button);
  type.Field("_checkmarkOnText", &SettingsSection::_checkmarkOnText);
  type.Field("_checkmarkOffText", &SettingsSection::_checkmarkOffText);
}

void SettingsSection::Setup(const SettingsInfo& info, bool value, const Core::ILocalizer& localizer) {
  // The image and the button are optional here; the switch and the three texts must be assigned.
  if (_image) _image->SetSprite(info.Icon.Address());
  _text->SetText(localizer.Translate(info.Title));
  _toggle->SetOn(value);
  _checkmarkOnText->SetText(localizer.Translate(SwitchOnKey));
  _checkmarkOffText->SetText(localizer.Translate(SwitchOffKey));
  _toggle->GetNode().SetActive(info.Type == SettingsType::Switch);
  // A switch row is worked by its switch alone.
  if (_button) _button->SetEnabled(info.Type != SettingsType::Switch);
}

// Reads back the flag that Setup stored on the node, so no separate copy of the row's type is
// kept.
bool SettingsSection::HasSwitch() const { return _toggle->GetNode().IsActiveSelf(); }

void SettingsSection::AddChangeCallback(std::function<void(bool)> callback) {
  if (HasSwitch()) {
    // Subscriptions add up: a second callback joins the first and doesn't replace it.
    _subscriptions += _toggle->OnValueChanged().Subscribe(callback);
  } else {
    _subscriptions += _button->OnClick().Subscribe([callback] { callback(false); });
  }
}

void SettingsSection::SetInteractable(bool isInteractable) { _toggle->SetInteractable(isInteractable); }

void SettingsSection::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

}  // namespace Kelvane::Zovavod
