/*
 * Asks the player for an email address and offers the first product once the address is valid.
 * Initialize sets the texts and subscriptions for an opening, and Invalidate switches the look
 * between the default and the invalid state. Leaving the field only checks the address, while the
 * send button checks it again and raises the buy click. SetPurchasedState then replaces the form
 * with the thanks view, or hides the popup when it has none.
 */
#include "core/creatives/email_popup.hpp"

#include "core/creatives/email_validator.hpp"
#include "core/localization/localizer.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/text_field.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<EmailPopup::EmailPopupState>& values) {
  using enum EmailPopup::EmailPopupState;
  values.Add(Default, "Default").Add(InvalidEmail, "InvalidEmail");
}

void EmailPopup::Describe(Type<EmailPopup>& type) {
  using Self = EmailPopup;
  type.Bases<CreativePanel>();
  type.Field("_purchasedState", &Self::_purchasedState);
  type.Field("_normalState", &Self::_normalState);
  type.Field("_titleKey", &Self::_titleKey);
  type.Field("_titleThanksKey", &Self::_titleThanksKey);
  type.Field("_subtitleThanksKey", &Self::_subtitleThanksKey);
  type.Field("_subtitleEmailSpamKey", &Self::_subtitleEmailSpamKey);
  type.Field("_inputDescriptionKey", &Self::_inputDescriptionKey);
  type.Field("_inputPlaceholderKey", &Self::_inputPlaceholderKey);
  type.Field("_inputDescriptionInvalidEmailKey", &Self::_inputDescriptionInvalidEmailKey);
  type.Field("_descriptionKey", &Self::_descriptionKey);
  type.Field("_sendKey", &Self::_sendKey);
  type.Field("_okKey", &Self::_okKey);
  type.Field("_title", &Self::_title);
  type.Field("_inputDescription", &Self::_inputDescription);
  type.Field("_inputPlaceholder", &Self::_inputPlaceholder);
  type.Field("_description", &Self::_description);
  type.Field("_send", &Self::_send);
  type.Field("_titleThanksText", &Self::_titleThanksText);
  type.Field("_subtitleThanksText", &Self::_subtitleThanksText);
  type.Field("_subtitleSpamText", &Self::_subtitleSpamText);
  type.Field("_okText", &Self::_okText);
  type.Field("_input", &Self::_input);
  type.Field("_sendButton", &Self::_sendButton);
  type.Field("_visibleInDefaultState", &Self::_visibleInDefaultState);
  type.Field("_visibleInInvalidEmailState", &Self::_visibleInInvalidEmailState);
}

// Reads the field's current text on each call, so `_input` must be assigned; no copy of the
// address is kept.
const std::string& EmailPopup::Email() const { return _input->GetText(); }

void EmailPopup::Initialize() {
  CreativePanel::Initialize();
  // Each label is optional, so a layout may leave some out; a key whose label is missing is never
  // translated here.
  for (auto [label, key] :
       {std::pair{_title, _titleKey}, std::pair{_description, _descriptionKey}, std::pair{_send, _sendKey},
        std::pair{_inputPlaceholder, _inputPlaceholderKey}, std::pair{_titleThanksText, _titleThanksKey},
        std::pair{_subtitleThanksText, _subtitleThanksKey}, std::pair{_subtitleSpamText, _subtitleEmailSpamKey},
        std::pair{_okText, _okKey}}) {
    if (label) label->SetText(_localizer->Translate(key));
  }
  // Every opening starts at the field.
  if (_normalState) _normalState->SetActive(true);
  if (_purchasedState) _purchasedState->SetActive(false);
  // Both subscriptions end when the popup hides. Initialize makes them anew, so without that limit
  // a reopened popup would handle one click several times.
  TakeUntilHide(_sendButton->OnClick().Subscribe([this] { VerifyEmailAndClosePopupIfValid(); }), *this);
  TakeUntilHide(_input->OnEndEdit().Subscribe([this](const std::string& email) { ValidateEmail(email); }), *this);
  // Clears the invalid look that an earlier opening may have left behind.
  Invalidate(EmailPopupState::Default);
}

// The invalid list is applied last, so a node in both lists follows that one: it is shown for an
// invalid email and hidden by default.
void EmailPopup::Invalidate(EmailPopupState state) {
  for (const Ref<Node>& node : _visibleInDefaultState) {
    if (node) node->SetActive(state == EmailPopupState::Default);
  }
  for (const Ref<Node>& node : _visibleInInvalidEmailState) {
    if (node) node->SetActive(state == EmailPopupState::InvalidEmail);
  }
  if (_inputDescription) {
    _inputDescription->SetText(_localizer->Translate(
        state == EmailPopupState::InvalidEmail ? _inputDescriptionInvalidEmailKey : _inputDescriptionKey));
  }
}

void EmailPopup::ValidateEmail(const std::string& email) {
  Invalidate(EmailValidator::IsValidEmail(email) ? EmailPopupState::Default : EmailPopupState::InvalidEmail);
}

// The address is checked again here instead of relying on the look that the last end of editing
// left. Nothing is closed by this method: a valid address only raises the buy click, and with no
// products even that is left out.
void EmailPopup::VerifyEmailAndClosePopupIfValid() {
  const bool valid = EmailValidator::IsValidEmail(Email());
  Invalidate(valid ? EmailPopupState::Default : EmailPopupState::InvalidEmail);
  if (valid && !Products().empty()) RaiseBuyProductClicked(Products().front());
}

// This is not a coroutine, so the views switch during the call itself, even before the task is
// awaited. In both branches the task finishes when the popup is hidden, so a caller can wait until
// the player has dismissed the thanks view.
Task<> EmailPopup::SetPurchasedState() {
  if (_purchasedState) {
    // The form is hidden only when there is a purchased view to take its place, which avoids an
    // empty popup.
    if (_normalState) _normalState->SetActive(false);
    _purchasedState->SetActive(true);
  } else {
    Hide();
  }
  return WaitForState(PanelState::Hide);
}

}  // namespace Kelvane::Core
