/*
 * Holds the texts of each bonus, the stored form of a reward, and the tests that sort bonuses into
 * kinds. Payout names go through a table of their own in GetBonusType(), apart from the texts in
 * DescribeEnum(). Both tests compare the enum's numbers, so a new value's number decides which
 * kinds it falls into.
 */
#include "game/data/rewards/bonus_type.hpp"

#include "engine/describe/enum_info.hpp"
#include "engine/describe/type.hpp"
#include "game/data/rewards/collection_reward_data.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<BonusType>& values) {
  values.Add(BonusType::None, "None", {}, "none");
  values.Add(BonusType::Hint, "Hint", {}, "hint");
  values.Add(BonusType::Shuffle, "Shuffle", {}, "shuffle");
  values.Add(BonusType::Revive, "Revive", {}, "revive");
  values.Add(BonusType::AdditionalCell, "AdditionalCell", {}, "additionalCell");
  values.Add(BonusType::NightLamp, "NightLamp", {}, "nightLamp");
  values.Add(BonusType::TimerClock, "TimerClock", {}, "timerClock");
  values.Add(BonusType::Coins, "Coins", {}, "coins");
  values.Add(BonusType::TimeLimitedEvent, "TimeLimitedEvent", {}, "time_limited_event");
  values.Add(BonusType::ZovavodPass, "ZovavodPass", {}, "zovavod_pass");
  values.Add(BonusType::CollectionCards, "CollectionCards", {}, "collection_cards");
  values.Add(BonusType::CollectionWildCard, "CollectionWildCard", {}, "wild_card");
  values.Add(BonusType::CollectionDuplicateToken, "CollectionDuplicateToken", {}, "collection_duplicate");
  values.Add(BonusType::NoAds, "NoAds", {}, "noads");
}

void BonusRewardData::Describe(Kelvane::Type<BonusRewardData>& type) {
  type.Field("Type", &BonusRewardData::Type);
  type.Field("Amount", &BonusRewardData::Amount).Range(0, 1'000'000'000);
  // Icon has no field here, so it is not stored with the reward.
  type.Field("Collection", &BonusRewardData::Collection);
}

BonusType GetBonusType(std::string_view bonus) {
  using enum BonusType;
  // Built once, at the first call; the keys view string literals, which live as long as the
  // program. "lamp" gives NightLamp, but "nightLamp", its text in DescribeEnum(), gives None, and
  // so does "coins", which has no row. Matching is case-sensitive.
  static const std::map<std::string_view, BonusType> Payouts{
      {"hint", Hint},
      {"shuffle", Shuffle},
      {"revive", Revive},
      {"additionalCell", AdditionalCell},
      {"lamp", NightLamp},
      {"timer", TimerClock},
      {"collection_cards", CollectionCards},
      {"wild_card", CollectionWildCard},
      {"collection_duplicate", CollectionDuplicateToken},
      {"noads", NoAds},
  };
  const auto found = Payouts.find(bonus);
  return found == Payouts.end() ? None : found->second;
}

bool IsCollectionReward(BonusType type) {
  // Covers 13 to 15, so wild cards and duplicate tokens count as well as cards.
  return type >= BonusType::CollectionCards && type <= BonusType::CollectionDuplicateToken;
}

// Covers 3 to 6; Hint (1) and Shuffle (2) are boosters too but fall outside.
bool ImmediateBooster(BonusType type) { return type >= BonusType::Revive && type <= BonusType::TimerClock; }

}  // namespace Kelvane::Zovavod
