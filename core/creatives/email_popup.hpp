#pragma once

#include <string>
#include <vector>

#include "core/creatives/creative_panel.hpp"

namespace Kelvane {
class Text;
class TextField;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;

/// The creative that asks the player for an e-mail address. A valid address sent takes the creative's first product;
/// the campaign runner then has the popup show its thanks.
class EmailPopup : public CreativePanel {
 public:
  enum class EmailPopupState : int32_t { Default = 0, InvalidEmail = 1 };

  static void Describe(Type<EmailPopup>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  /// The field's text.
  const std::string& Email() const;

  virtual void Invalidate(EmailPopupState state);
  void ValidateEmail(const std::string& email);
  /// Shows whether the address is valid, and for a valid one chooses the first product. It does not close.
  void VerifyEmailAndClosePopupIfValid();
  void SendButtonClickHandler() { VerifyEmailAndClosePopupIfValid(); }
  /// The thanks, or a hide without them; ends when the panel has hidden.
  Task<> SetPurchasedState();

 protected:
  void Initialize() override;

 private:
  Ref<Node> _purchasedState;
  Ref<Node> _normalState;

  std::string _titleKey = "email.title";
  std::string _titleThanksKey = "title.email.thanks";
  std::string _subtitleThanksKey = "subtitle.email.thanks";
  std::string _subtitleEmailSpamKey = "subtitle.email.spam.folder";
  std::string _inputDescriptionKey = "email.input.description";
  std::string _inputPlaceholderKey = "email.input.placeholder";
  std::string _inputDescriptionInvalidEmailKey = "email.input.description.invalid.email";
  std::string _descriptionKey = "email.description";
  std::string _sendKey = "email.button";
  std::string _okKey = "button.email.ok";

  Ref<Text> _title;
  Ref<Text> _inputDescription;
  Ref<Text> _inputPlaceholder;
  Ref<Text> _description;
  Ref<Text> _send;
  Ref<Text> _titleThanksText;
  Ref<Text> _subtitleThanksText;
  Ref<Text> _subtitleSpamText;
  Ref<Text> _okText;
  Ref<TextField> _input;
  Ref<Button> _sendButton;
  std::vector<Ref<Node>> _visibleInDefaultState;
  std::vector<Ref<Node>> _visibleInInvalidEmailState;

  ILocalizer* _localizer = nullptr;
};

void DescribeEnum(Enum<EmailPopup::EmailPopupState>& values);

}  // namespace Kelvane::Core
