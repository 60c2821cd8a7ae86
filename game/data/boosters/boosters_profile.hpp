#pragma once

#include <span>

#include "core/profile/levels_info.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;

/// The player's boosters. Their counts are currencies of the wallet; only the revives taken from the limited offer are
/// kept here.
class BoostersProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<BoostersProfile>& type);
  void Construct(Core::Wallet& wallet, CommonLevelsProgress& levelsProgress);

  int GetBoosterAmount(BonusType type) const;
  /// The count as spots and analytics report it: "zero", "lessthan5" or "5ormore".
  std::string GetQuantity(BonusType type) const;
  /// Takes effect once the section has been loaded. Cards are not the wallet's to add.
  void AddBooster(BonusType type, int amount, std::string transactionSource);
  void CollectReward(std::span<const BonusRewardData> rewards, const std::string& source);
  /// Gives what is left.
  int DecreaseBooster(BonusType type);

  /// These count for the active track of levels.
  int GetRewardReviveUsed();
  void RewardReviveUsed();
  void ResetReviveUsed();

 private:
  Task<> AddWhenLoaded(BonusType type, int amount, std::string transactionSource);
  void BumpTo221();

  Core::Wallet* _wallet = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
  OrderedMap<std::string, int> _rewardRevivesUsedCount{{Core::DefaultLevelsName::Common, 0},
                                                       {Core::DefaultLevelsName::Repeat, 0}};
  /// Where older versions kept the counts.
  std::optional<OrderedMap<BonusType, int>> _boosterAmounts;
};

}  // namespace Kelvane::Zovavod
