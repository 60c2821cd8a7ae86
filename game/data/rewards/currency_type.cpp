/*
 * Maps granted bonuses to the currencies that count them, and gives each currency its name and
 * wire name. One table, CountedBonuses, answers both lookups, so IsCounted and ToCurrency cannot
 * disagree. A caller that may hold an uncounted bonus has to ask IsCounted first, because
 * ToCurrency throws for it. Star, SpaceLeaguePoints and HorseShoe stand in no row, so ToCurrency
 * never returns them.
 */
#include "game/data/rewards/currency_type.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<CurrencyType>& values) {
  values.Add(CurrencyType::Hint, "Hint", {}, "hint");
  values.Add(CurrencyType::Shuffle, "Shuffle", {}, "shuffle");
  values.Add(CurrencyType::Revive, "Revive", {}, "revive");
  values.Add(CurrencyType::AdditionalCell, "AdditionalCell", {}, "additionalCell");
  // The last text is the wire name and need not follow the enumerator: NightLamp is "lamp",
  // TimerClock is "timer". A changed wire name no longer matches what the wallet holds under the
  // old one.
  values.Add(CurrencyType::NightLamp, "NightLamp", {}, "lamp");
  values.Add(CurrencyType::TimerClock, "TimerClock", {}, "timer");
  values.Add(CurrencyType::Star, "Star", {}, "star");
  values.Add(CurrencyType::SpaceLeaguePoints, "SpaceLeaguePoints", {}, "spaceLeaguePoints");
  values.Add(CurrencyType::HorseShoe, "HorseShoe", {}, "horseShoe");
  values.Add(CurrencyType::WildCard, "WildCard", {}, "wild_card");
  values.Add(CurrencyType::CollectionCards, "CollectionCards", {}, "collection_cards");
  values.Add(CurrencyType::CollectionDuplicateToken, "CollectionDuplicateToken", {}, "collection_duplicate");
}

namespace {

/// The bonuses that a currency counts, with their currency.
constexpr std::array<std::pair<BonusType, CurrencyType>, 9> CountedBonuses{{
    {BonusType::Hint, CurrencyType::Hint},
    {BonusType::Shuffle, CurrencyType::Shuffle},
    {BonusType::Revive, CurrencyType::Revive},
    {BonusType::AdditionalCell, CurrencyType::AdditionalCell},
    {BonusType::NightLamp, CurrencyType::NightLamp},
    {BonusType::TimerClock, CurrencyType::TimerClock},
    {BonusType::CollectionCards, CurrencyType::CollectionCards},
    {BonusType::CollectionWildCard, CurrencyType::WildCard},
    {BonusType::CollectionDuplicateToken, CurrencyType::CollectionDuplicateToken},
}};

}  // namespace

bool IsCounted(BonusType bonusType) {
  return std::ranges::find(CountedBonuses, bonusType, &std::pair<BonusType, CurrencyType>::first) !=
         CountedBonuses.end();
}

CurrencyType ToCurrency(BonusType bonusType) {
  const auto found = std::ranges::find(CountedBonuses, bonusType, &std::pair<BonusType, CurrencyType>::first);
  // The end has no pair to read, so this test must come before the dereference. CollectionWildCard
  // finds its row and gives WildCard.
  if (found == CountedBonuses.end())
    throw ArgumentError(fmt::format("bonusType is out of range: {}", NameOf(bonusType)));
  return found->second;
}

}  // namespace Kelvane::Zovavod
