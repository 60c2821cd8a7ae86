#pragma once

#include "game/data/meta/meta_currency.hpp"

namespace Kelvane::Zovavod {

class SpaceLeagueConfig;

/// The league points of the space league, which won levels add and restarted ones take while space mode is on. The
/// balance never goes below 0.
class SpaceLeagueCurrency final : public IMetaCurrency {
 public:
  SpaceLeagueCurrency(Core::Wallet& wallet, SpaceLeagueConfig& config) : _wallet(wallet), _config(config) {}

  std::string Currency() const override;
  ReadOnlyReactiveProperty<int> StarsAmount() const override;
  /// What a won level pays.
  int WinPoints() const;
  /// Adds the configured points for a won level.
  void AddStars(const std::string& source) override;
  void AddStars(int amount, const std::string& source) override;
  /// Takes the configured points for a restarted level.
  void TryDecreaseStars(const std::string& source);
  /// Takes `amount`, or what there is when the balance is smaller; a balance of 0 is left alone.
  void TryDecreaseStars(int amount, const std::string& source) override;
  void ResetStars(const std::string& source) override;
  void SetStarsDebug(int amount) override;

 private:
  Core::Wallet& _wallet;
  SpaceLeagueConfig& _config;
};

}  // namespace Kelvane::Zovavod
