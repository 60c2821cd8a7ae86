/*
 * Gives the wallet's currencies their names and wire names, and maps bonus types onto them.
 * BoostersProfile passes through ToCurrency before it touches a balance, so a bonus type without a
 * case there cannot be read, added or spent as a booster.
 */
#include "game/data/boosters/currency_type.hpp"

#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<CurrencyType>& values) {
  values.Add(CurrencyType::Hint, "Hint", {}, "hint");
  values.Add(CurrencyType::Shuffle, "Shuffle", {}, "shuffle");
  values.Add(CurrencyType::Revive, "Revive", {}, "revive");
  values.Add(CurrencyType::AdditionalCell, "AdditionalCell", {}, "additionalCell");
  // The wire name drops part of the member's name here and for TimerClock, and word breaks differ
  // between "additionalCell" and "wild_card". Copy these strings exactly instead of deriving them.
  values.Add(CurrencyType::NightLamp, "NightLamp", {}, "lamp");
  values.Add(CurrencyType::TimerClock, "TimerClock", {}, "timer");
  values.Add(CurrencyType::Star, "Star", {}, "star");
  values.Add(CurrencyType::SpaceLeaguePoints, "SpaceLeaguePoints", {}, "spaceLeaguePoints");
  values.Add(CurrencyType::HorseShoe, "HorseShoe", {}, "horseShoe");
  values.Add(CurrencyType::WildCard, "WildCard", {}, "wild_card");
  values.Add(CurrencyType::CollectionCards, "CollectionCards", {}, "collection_cards");
  values.Add(CurrencyType::CollectionDuplicateToken, "CollectionDuplicateToken", {}, "collection_duplicate");
}

// Star, SpaceLeaguePoints and HorseShoe are registered above, but no bonus type leads to them.
CurrencyType ToCurrency(BonusType bonusType) {
  switch (bonusType) {
    case BonusType::Hint:
      return CurrencyType::Hint;
    case BonusType::Shuffle:
      return CurrencyType::Shuffle;
    case BonusType::Revive:
      return CurrencyType::Revive;
    case BonusType::AdditionalCell:
      return CurrencyType::AdditionalCell;
    case BonusType::NightLamp:
      return CurrencyType::NightLamp;
    case BonusType::TimerClock:
      return CurrencyType::TimerClock;
    case BonusType::CollectionCards:
      return CurrencyType::CollectionCards;
    // The one pair here whose two names differ.
    case BonusType::CollectionWildCard:
      return CurrencyType::WildCard;
    case BonusType::CollectionDuplicateToken:
      return CurrencyType::CollectionDuplicateToken;
    // BonusType::None ends here too, so callers must filter out types that have no currency.
    default:
      throw ArgumentError(fmt::format("bonusType is out of range: {}", NameOf(bonusType)));
  }
}

}  // namespace Kelvane::Zovavod
