/*
 * Chooses the loader of the season pass success popup anew at each call, so a change of `PopupId`
 * counts from the next `GetPopup`.
 */
#include "game/popups/zovavod_pass/success_popup.hpp"

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

void ZovavodPassPurchaseSuccessPopup::Describe(Type<ZovavodPassPurchaseSuccessPopup>& type) {
  type.Bases<BaseGenericPopup>();
}

Core::IPanelOf<ZovavodPassPurchaseSuccessPopup>& ZovavodPassPurchaseSuccessPopupProvider::GetPopup() const {
  using Loader = Core::IPanelOf<ZovavodPassPurchaseSuccessPopup>;
  if (auto* chosen = _container.TryResolve<Loader>(PopupId)) return *chosen;
  // `PopupId` starts out equal to `DefaultPopupId`; until it is changed, both lookups ask for the
  // same id.
  if (auto* fallback = _container.TryResolve<Loader>(DefaultPopupId)) return *fallback;
  throw Error(fmt::format("No season pass success popup is bound under {}", DefaultPopupId));
}

}  // namespace Kelvane::Zovavod
