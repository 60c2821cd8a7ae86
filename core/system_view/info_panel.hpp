#pragma once

#include <string>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;

/// An empty key leaves the template's.
struct InfoPanelArgs {
  std::string TitleKey;
  std::string MessageKey;
  std::string ButtonTextKey;
};

/// A title, a message and one button.
class InfoPanel final : public PopupWithArguments<InfoPanelArgs, Popup::Result> {
 public:
  using Args = InfoPanelArgs;

  static void Describe(Type<InfoPanel>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

 protected:
  void Initialize() override;
  void ArgumentsUpdated() override;

 private:
  Ref<Button> _okButton;
  Ref<Text> _title;
  Ref<Text> _message;
  Ref<Text> _buttonLabel;
  std::string _titleKey;
  std::string _messageKey;
  std::string _buttonTextKey;
  ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Core
