/*
 * Moves league points through the wallet, which holds the balance, so this class keeps no count of
 * its own. The overloads without an amount read it from the configuration at the time of the call
 * and pass it to those that take one.
 */
#include "game/data/space_league/space_league_currency.hpp"

#include <algorithm>

#include "core/wallet/wallet.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_config.hpp"

namespace Kelvane::Zovavod {

std::string SpaceLeagueCurrency::Currency() const { return std::string(WireNameOf(CurrencyType::SpaceLeaguePoints)); }

ReadOnlyReactiveProperty<int> SpaceLeagueCurrency::StarsAmount() const {
  return _wallet.Currencies.Get(CurrencyType::SpaceLeaguePoints);
}

int SpaceLeagueCurrency::WinPoints() const { return _config.IncreasePointsCount; }

void SpaceLeagueCurrency::AddStars(const std::string& source) { AddStars(WinPoints(), source); }

void SpaceLeagueCurrency::AddStars(int amount, const std::string& source) {
  _wallet.Add(CurrencyType::SpaceLeaguePoints, amount, source);
}

void SpaceLeagueCurrency::TryDecreaseStars(const std::string& source) {
  TryDecreaseStars(_config.DecreasePointsCount, source);
}

void SpaceLeagueCurrency::TryDecreaseStars(int amount, const std::string& source) {
  const int balance = StarsAmount().Value();
  // A negative amount stops here too, since the minimum below would hand it on to the wallet as it
  // is.
  if (balance <= 0 || amount <= 0) return;
  // With a balance of 3 and an amount of 5 the wallet is asked for 3 and ends at 0.
  _wallet.Remove(CurrencyType::SpaceLeaguePoints, std::min(amount, balance), source);
}

void SpaceLeagueCurrency::ResetStars(const std::string& source) {
  _wallet.Set(CurrencyType::SpaceLeaguePoints, 0, source);
}

void SpaceLeagueCurrency::SetStarsDebug(int amount) {
  _wallet.Set(CurrencyType::SpaceLeaguePoints, std::max(amount, 0), "debug");
}

}  // namespace Kelvane::Zovavod
