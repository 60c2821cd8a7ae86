#pragma once

#include <functional>

#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/settings/settings_types.hpp"

namespace Kelvane {
class Button;
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}

namespace Kelvane::Zovavod {

class SwitchToggle;

/// One row of the settings page: an icon, a title, and either a switch or the whole row as a button.
class SettingsSection final : public Component {
 public:
  static constexpr const char* SwitchOnKey = "settings.screen.switcher.on.zovavod";
  static constexpr const char* SwitchOffKey = "settings.screen.switcher.off.zovavod";

  static void Describe(Type<SettingsSection>& type);

  /// The switch shows `value`, and only on a `Switch` row.
  void Setup(const SettingsInfo& info, bool value, const Core::ILocalizer& localizer);
  /// A switch row reports each turn with the new value; any other row each press, with false.
  void AddChangeCallback(std::function<void(bool)> callback);
  void SetInteractable(bool isInteractable);
  void SetVisible(bool isVisible);

  Text& GetText() const { return *_text; }
  Text& CheckmarkOnText() const { return *_checkmarkOnText; }
  Text& CheckmarkOffText() const { return *_checkmarkOffText; }
  bool HasSwitch() const;
  SwitchToggle& Toggle() const { return *_toggle; }

 private:
  Ref<Image> _image;
  Ref<Text> _text;
  Ref<SwitchToggle> _toggle;
  Ref<Button> _button;
  Ref<Text> _checkmarkOnText;
  Ref<Text> _checkmarkOffText;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
