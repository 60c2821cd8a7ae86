/*
 * Backs the regular game's stars with the wallet's Star currency and keeps no balance of its own:
 * the amount is read from the wallet, and each change goes there with a source text. StarIcon()
 * goes through the interface instead, so it finds the icon of whichever currency the given mode
 * names.
 */
#include "game/data/meta/meta_currency.hpp"

#include "core/config/common_config.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/rewards/currency_type.hpp"

namespace Kelvane::Zovavod {

std::string MetaCurrency::Currency() const { return std::string(WireNameOf(CurrencyType::Star)); }

ReadOnlyReactiveProperty<int> MetaCurrency::StarsAmount() const { return _wallet.Currencies.Get(CurrencyType::Star); }

// Reads the config at each call, so a changed accrual applies from the next call on.
void MetaCurrency::AddStars(const std::string& source) { AddStars(_config.DefaultStarsAccrual, source); }

void MetaCurrency::AddStars(int amount, const std::string& source) { _wallet.Add(CurrencyType::Star, amount, source); }

void MetaCurrency::TryDecreaseStars(int amount, const std::string& source) {
  _wallet.Remove(CurrencyType::Star, amount, source);
}

void MetaCurrency::ResetStars(const std::string& source) { _wallet.Set(CurrencyType::Star, 0, source); }

void MetaCurrency::SetStarsDebug(int amount) { _wallet.Set(CurrencyType::Star, amount, "DebugMenu"); }

std::string StarIcon(const Core::CommonConfig& config, const IMetaCurrency& stars) {
  const Core::CurrencySettings* settings = config.GetCurrencySettings(stars.Currency());
  // The null test has to come first, as the second test reads through the pointer.
  if (!settings || settings->DefaultIcon.IsEmpty()) return {};
  return settings->DefaultIcon.Address;
}

}  // namespace Kelvane::Zovavod
