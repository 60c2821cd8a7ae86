/*
 * Guards the start and end of transaction caching, which must alternate, and raises the shared
 * error for an id without settings.
 */
#include "core/wallet/wallet_handler.hpp"

namespace Kelvane::Core {

void WalletHandler::FailUndefined(const std::string& id) {
  throw Error(fmt::format("Can't found settings for '{}'!", id));
}

void CachingWalletHandler::BeginTransactionsCaching() {
  if (_caching) throw Error("It is impossible to begin transactions caching because it already has been started");
  _caching = true;
}

void CachingWalletHandler::FinishTransactionsCaching() {
  if (!_caching) throw Error("It is impossible to finish transactions caching because it hasn't started yet");
  // Runs while _caching is still set; if it throws, caching stays on.
  ApplyCache();
  _caching = false;
}

}  // namespace Kelvane::Core
