#pragma once

#include <string>

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane::Zovavod {

/// The intro popup's one button; a click closes it with the button's result.
class CollectionsIntroContinueButton final : public BaseButtonForPopups<Core::Popup::Result> {};

/// Welcomes the player to card collections before their first cards are shown.
class CollectionsIntroPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<CollectionsIntroPopup>& type);

 protected:
  void Initialize() override;

 private:
  Ref<Text> _bodyText;
  std::string _titleTextKey;
  std::string _bodyTextKey;
  Ref<CollectionsIntroContinueButton> _continueButton;
};

}  // namespace Kelvane::Zovavod
