/*
 * Fills the purchase confirmation with texts from its caller or, where those are empty, from its
 * own keys. ConfigureText() has to run before Initialize(), which reads the title key and the flag
 * it leaves.
 */
#include "game/popups/in_app_success_popup.hpp"

#include "core/localization/localizer.hpp"

namespace Kelvane::Zovavod {

void InAppSuccessPopup::Describe(Type<InAppSuccessPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_titleKey", &InAppSuccessPopup::_titleKey);
  type.Field("_messageKey", &InAppSuccessPopup::_messageKey);
}

void InAppSuccessPopup::ConfigureText(const std::string& titleKey, const std::string& messageText,
                                      const std::string& buttonKey) {
  if (!titleKey.empty()) _titleKey = titleKey;
  // Remembered so that Initialize() does not write the translated default over a text given here.
  _isTextSet = !messageText.empty();
  if (_isTextSet) _messageText->SetText(messageText);
  if (!buttonKey.empty() && !Buttons().empty()) Buttons().front()->ButtonKey = buttonKey;
}

void InAppSuccessPopup::Initialize() {
  BaseGenericPopup::Initialize();
  _titleText->SetText(_localizer->Translate(_titleKey));
  if (!_isTextSet) _messageText->SetText(_localizer->Translate(_messageKey));
}

}  // namespace Kelvane::Zovavod
