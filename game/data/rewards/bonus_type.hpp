#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// Everything that the player can be given. Those from Hint to TimerClock are the boosters.
enum class BonusType {
  None = 0,
  Hint = 1,
  Shuffle = 2,
  Revive = 3,
  AdditionalCell = 4,
  NightLamp = 5,
  TimerClock = 6,
  Coins = 7,
  TimeLimitedEvent = 11,
  ZovavodPass = 12,
  CollectionCards = 13,
  CollectionWildCard = 14,
  CollectionDuplicateToken = 15,
  NoAds = 100,
};
void DescribeEnum(Enum<BonusType>& values);

struct CollectionRewardData;

struct BonusRewardData {
  static void Describe(Type<BonusRewardData>& type);

  BonusType Type = BonusType::None;
  int Amount = 0;
  /// A card reward in a list of rewards: its generator, and its cards once they are generated.
  std::shared_ptr<CollectionRewardData> Collection;
  /// The picture of a reward of the wallet that is no bonus, such as the stars, which shows in place of its type's.
  std::string Icon;
};

/// The bonus of a payout's name, which is not always the bonus's own wire name; None for any other text.
BonusType GetBonusType(std::string_view bonus);
bool IsCollectionReward(BonusType type);
/// Whether a booster has done its work in the frame in which it is used.
bool ImmediateBooster(BonusType type);

}  // namespace Kelvane::Zovavod
