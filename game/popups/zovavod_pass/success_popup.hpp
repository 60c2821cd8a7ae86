#pragma once

#include <string>

#include "core/panels/panel_interface.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

/// Thanks the player for the season pass's paid track: its rewards are now theirs to claim in the pass. However it
/// is closed, the result is Ok.
class ZovavodPassPurchaseSuccessPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<ZovavodPassPurchaseSuccessPopup>& type);
  PopupResult<Core::Popup::Result> GetDefaultResult() const override { return {Core::Popup::Result::Ok}; }
};

/// Which look of the success popup a season asks for: the one bound under `PopupId`, or the default one when nothing
/// is bound under that.
class ZovavodPassPurchaseSuccessPopupProvider {
 public:
  static constexpr std::string_view DefaultPopupId = "zovavod_pass_success_popup";
  static constexpr std::string_view VozaPopupId = "zovavod_pass_success_popup_voza";

  explicit ZovavodPassPurchaseSuccessPopupProvider(Container& container) : _container(container) {}

  /// Throws when not even the default look is bound.
  Core::IPanelOf<ZovavodPassPurchaseSuccessPopup>& GetPopup() const;

  std::string PopupId{DefaultPopupId};

 private:
  Container& _container;
};

}  // namespace Kelvane::Zovavod
