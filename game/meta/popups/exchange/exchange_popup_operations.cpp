/*
 * Opens the exchange popups and turns their answers into results for the caller. Each method loads
 * its popup, registers it under its PopupType and suspends until the popup answers; the
 * registration is a local of the coroutine, so it is released when the method ends. The plain
 * result is passed on as it is, except for the card list, whose ticks are returned only after Ok.
 */
#include "game/meta/popups/exchange/exchange_popups.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowPrepareToExchangeWildCardsPopup() {
  const auto popup = co_await Load<PrepareToExchangeCardsPopup>(PopupsProviderKeys::PrepareToExchangeCardsPopup);
  const Disposable registration = RegisterPopup(PopupType::PrepareToExchangeCardsPopup, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<std::vector<ExchangeCardResult>>> PopupsController::ShowExchangeCardsPopup() {
  const auto popup = co_await Load<ExchangeCardsPopup>(PopupsProviderKeys::ExchangeCardsPopup);
  const Disposable registration = RegisterPopup(PopupType::ExchangeCardsPopup, *popup);
  const PopupResult<PlainResult> result = co_await popup->ShowAndWaitForResult();
  // Only the exchange button chooses: the close button and the back key leave the ticks behind.
  if (result.Result != PlainResult::Ok) co_return {};
  // The ticks are read after the popup has answered; its DeInitialize leaves them in place for
  // this.
  co_return {popup->Ticked()};
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowExchangeWildCardsInfoPopup() {
  const auto popup = co_await Load<ExchangeCardsInfoPopup>(PopupsProviderKeys::ExchangeCardsInfoPopup);
  const Disposable registration = RegisterPopup(PopupType::ExchangeCardsInfoPopup, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

}  // namespace Kelvane::Zovavod
