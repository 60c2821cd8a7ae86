/*
 * Declares the popup that asks whether to quit, with default localization keys that the described
 * fields can replace.
 */
#pragma once

#include <string>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;

/// Asks whether to quit; Ok means yes.
class ExitPopup final : public Popup {
 public:
  static void Describe(Type<ExitPopup>& type);
  // Must run before Initialize, which uses the localizer without a null check.
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

 protected:
  void Initialize() override;

 private:
  // Initialize translates these keys once, so a change made after it does not reach the labels.
  std::string _titleKey = "popup.exit.title";
  std::string _descriptionKey = "popup.exit.subtitle";
  std::string _cancelButtonKey = "button.cancel";
  std::string _quitButtonKey = "button.quit";
  Ref<Text> _titleLabel;
  Ref<Text> _descriptionLabel;
  Ref<Text> _cancelButtonLabel;
  Ref<Text> _quitButtonLabel;
  Ref<Button> _cancelButton;
  Ref<Button> _quitButton;
  ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Core
