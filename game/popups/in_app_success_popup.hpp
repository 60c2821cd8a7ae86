#pragma once

#include <string>

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane::Zovavod {

/// Confirms a purchase. However it is closed, the result is Ok.
class InAppSuccessPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<InAppSuccessPopup>& type);

  /// An empty argument leaves the template's choice.
  void ConfigureText(const std::string& titleKey, const std::string& messageText, const std::string& buttonKey);
  PopupResult<Core::Popup::Result> GetDefaultResult() const override { return {Core::Popup::Result::Ok}; }

 protected:
  void Initialize() override;

 private:
  std::string _titleKey = "popup.purchase.success.title.zovavod";
  std::string _messageKey = "popup.ads.purchase.success.subtitle.zovavod";
  bool _isTextSet = false;
};

}  // namespace Kelvane::Zovavod
