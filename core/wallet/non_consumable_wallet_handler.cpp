/*
 * Keeps an owned flag per item in the profile and reports a record when a defined item's flag
 * flips; there is no cache, so changes are live at once.
 */
#include "core/wallet/non_consumable_wallet_handler.hpp"

#include "core/config/common_config.hpp"
#include "core/profile/common_profile.hpp"

namespace Kelvane::Core {

bool NonConsumableWalletHandler::IsNonConsumable(const WalletId& currency) const {
  return _config.GetNonConsumableSettings(currency) != nullptr;
}

void NonConsumableWalletHandler::Change(const WalletId& currency, bool owned) {
  // The definition is tested first, so that Access does not create a flag for an undefined id.
  if (!IsNonConsumable(currency) || Access(currency).Value() == owned) return;
  Access(currency).Set(owned);
  _changed.OnNext({_config.GetNonConsumableSettings(currency), currency, owned ? 1 : -1, owned ? 1 : 0});
}

ReactiveProperty<bool>& NonConsumableWalletHandler::Access(const std::string& currency) {
  if (!_profile.NonConsumables.Contains(currency)) _profile.NonConsumables.Set(currency, {});
  return *_profile.NonConsumables.Find(currency);
}

}  // namespace Kelvane::Core
