#pragma once

#include <string>

#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {
class CommonConfig;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class MetaConfig;

/// What a game mode pays for levels and asks for tasks.
class IMetaCurrency {
 public:
  virtual ~IMetaCurrency() = default;

  /// The wallet's currency that holds these stars.
  virtual std::string Currency() const = 0;
  virtual ReadOnlyReactiveProperty<int> StarsAmount() const = 0;
  /// What a won level gives.
  virtual void AddStars(const std::string& source) = 0;
  virtual void AddStars(int amount, const std::string& source) = 0;
  /// The caller checks the balance first.
  virtual void TryDecreaseStars(int amount, const std::string& source) = 0;
  virtual void ResetStars(const std::string& source) = 0;
  virtual void SetStarsDebug(int amount) = 0;
};

/// The stars of the regular game.
class MetaCurrency final : public IMetaCurrency {
 public:
  MetaCurrency(Core::Wallet& wallet, MetaConfig& config) : _wallet(wallet), _config(config) {}

  std::string Currency() const override;
  ReadOnlyReactiveProperty<int> StarsAmount() const override;
  void AddStars(const std::string& source) override;
  void AddStars(int amount, const std::string& source) override;
  void TryDecreaseStars(int amount, const std::string& source) override;
  void ResetStars(const std::string& source) override;
  void SetStarsDebug(int amount) override;

 private:
  Core::Wallet& _wallet;
  MetaConfig& _config;
};

/// The picture of the stars: their currency's icon in the wallet's table. Empty when the table gives none, so that a
/// view keeps the star it was made with.
std::string StarIcon(const Core::CommonConfig& config, const IMetaCurrency& stars);

}  // namespace Kelvane::Zovavod
