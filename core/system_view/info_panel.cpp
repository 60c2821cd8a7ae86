/*
 * Shows a message whose texts come from the arguments or, where those are empty, from the keys
 * already in the panel. The button closes it with Ok.
 */
#include "core/system_view/info_panel.hpp"

#include "core/localization/localizer.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void InfoPanel::Describe(Type<InfoPanel>& type) {
  type.Bases<PopupBase>();
  type.Field("_okButton", &InfoPanel::_okButton);
  type.Field("_title", &InfoPanel::_title);
  type.Field("_message", &InfoPanel::_message);
  type.Field("_buttonLabel", &InfoPanel::_buttonLabel);
  type.Field("_titleKey", &InfoPanel::_titleKey);
  type.Field("_messageKey", &InfoPanel::_messageKey);
  type.Field("_buttonTextKey", &InfoPanel::_buttonTextKey);
}

void InfoPanel::Initialize() {
  PopupWithArguments::Initialize();
  KeepWhileShown(TakeUntilHide(_okButton->OnClick(), *this).Subscribe([this] { HideWithResult(Popup::Result::Ok); }));
}

void InfoPanel::ArgumentsUpdated() {
  const auto show = [this](const Ref<Text>& label, std::string& key, const std::string& given) {
    // A given key replaces the stored one, so a later update with an empty key shows the last one
    // given, not the template's.
    if (!given.empty()) key = given;
    // A template may lack a label, and with no key at all the label keeps the text it has.
    if (label && !key.empty()) label->SetText(_localizer->TextOrKey(key));
  };
  show(_title, _titleKey, Arguments().TitleKey);
  show(_message, _messageKey, Arguments().MessageKey);
  show(_buttonLabel, _buttonTextKey, Arguments().ButtonTextKey);
}

}  // namespace Kelvane::Core
