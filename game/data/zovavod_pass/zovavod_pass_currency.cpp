/*
 * Pays an amount into the wallet once for each distinct currency of the active passes. The list of
 * currencies is rebuilt on every call, so it follows passes that start or end, and without an
 * active pass nothing is added.
 */
#include "game/data/zovavod_pass/zovavod_pass_currency.hpp"

#include <algorithm>

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

void ZovavodPassCurrency::TryAdd(int amount, const std::string& transactionSource) {
  UpdateCurrencies();
  for (const std::string& currency : _currencies)
    _wallet.Add(WireNameOf(GetCurrencyByName(currency)), amount, transactionSource);
}

void ZovavodPassCurrency::UpdateCurrencies() {
  _currencies.clear();
  // Two active passes that share a currency leave one entry, so an amount of 3 adds 3 and not 6.
  for (const auto& [id, pass] : _battlePassService.GetActiveBattlePasses())
    if (std::ranges::find(_currencies, pass->Currency) == _currencies.end()) _currencies.push_back(pass->Currency);
}

CurrencyType ZovavodPassCurrency::GetCurrencyByName(const std::string& name) {
  if (name == WireNameOf(CurrencyType::HorseShoe)) return CurrencyType::HorseShoe;
  // Thrown before the wallet is called for this currency, and it also ends the loop over those
  // that follow.
  throw Error("This currency is not supported for the zovavod pass");
}

}  // namespace Kelvane::Zovavod
