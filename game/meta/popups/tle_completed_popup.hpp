#pragma once

#include <string>
#include <vector>

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane::Zovavod {

/// A button of the finished event mode's popup: it closes the popup with its result.
class TleAreaCompletedContinueButton final : public BaseButtonForPopups<Core::Popup::Result> {};

/// The last word of a finished event mode, before the player is taken back to the regular farm.
class TleCompletedPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<TleCompletedPopup>& type);

 protected:
  void Initialize() override;

 private:
  void SetTexts();

  std::vector<Ref<TleAreaCompletedContinueButton>> _buttons;
  Ref<Text> _headerText;
  std::string _headerTextKey = "zovavod.modes.almost.completed.title";
  Ref<Text> _bottomBodyText;
  std::string _bottomBodyTextKey = "zovavod.modes.almost.completed.text";
};

}  // namespace Kelvane::Zovavod
