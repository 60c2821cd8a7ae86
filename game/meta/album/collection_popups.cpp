/*
 * Opens the set popup and the collections info popup, and passes what each one returns to the
 * awaiting caller.
 */
#include "game/meta/album/collection_popup.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

Task<PopupResult<ExchangeCardResult>> PopupsController::ShowCollectionPopup(CollectionItemUIData data) {
  const Ref<CollectionPopup> popup = co_await Load<CollectionPopup>(PopupsProviderKeys::Collection);
  popup->Configure(std::move(data));
  // Held until the function ends, so the popup stays registered until its result is in.
  const Disposable registration = RegisterPopup(PopupType::Collection, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowCollectionInfoPopup() {
  return ShowRegistered<CollectionsInfo>(PopupsProviderKeys::CollectionInfo, PopupType::Collection);
}

}  // namespace Kelvane::Zovavod
