#pragma once

#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {

/// The game's currencies. The wallet knows each by its wire name.
enum class CurrencyType {
  Hint = 0,
  Shuffle = 1,
  Revive = 2,
  AdditionalCell = 3,
  NightLamp = 4,
  TimerClock = 5,
  Star = 6,
  SpaceLeaguePoints = 7,
  HorseShoe = 8,
  WildCard = 9,
  CollectionCards = 10,
  CollectionDuplicateToken = 11,
};
void DescribeEnum(Enum<CurrencyType>& values);

/// Whether a currency counts the bonus; coins, no-ads, an event and the pass are counted by none.
bool IsCounted(BonusType bonusType);
/// The currency that counts a bonus. A bonus that is not counted is an error.
CurrencyType ToCurrency(BonusType bonusType);

}  // namespace Kelvane::Zovavod
