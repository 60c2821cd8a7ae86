#pragma once

#include <string>
#include <vector>

#include "game/data/rewards/currency_type.hpp"

namespace Kelvane::Core {
class BattlePassService;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Adds horseshoes to the wallet while a season pass runs, once however many passes share them.
class ZovavodPassCurrency {
 public:
  ZovavodPassCurrency(Core::Wallet& wallet, Core::BattlePassService& battlePassService)
      : _wallet(wallet), _battlePassService(battlePassService) {}

  /// Nothing without a running pass. Throws `Error` for a pass on a currency that the game's pass does not know;
  /// what came before it has been added.
  void TryAdd(int amount, const std::string& transactionSource);
  /// The currency of every running pass, each once, in the passes' order.
  void UpdateCurrencies();
  /// Throws `Error` for anything but horseshoes.
  static CurrencyType GetCurrencyByName(const std::string& name);

 private:
  Core::Wallet& _wallet;
  Core::BattlePassService& _battlePassService;
  std::vector<std::string> _currencies;
};

}  // namespace Kelvane::Zovavod
