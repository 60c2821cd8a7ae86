#pragma once

#include <cstdint>
#include <string>

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {
struct CollectionItemSettings;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The card sets. A member's wire name is the set's id in the wallet, the saves, the configuration and analytics.
enum class CollectionType {
  Farmland = 1,
  Tools,
  Garden,
  Windmill,
  Oven,
  Hunting,
  Winery,
  Vehicles,
  Harvest,
  Tavern,
  MuddyGang,
  Garage,
  Sawmill,
  Fishing,
  Birds,
  Boat,
  WoolShop,
  River,
  TrainStation,
  JockeyClub,
  LivingRoom,
  Ducks,
  Pizzeria,
  GreenEnergy,
  Picnic,
  /// Its wire name is "groceries".
  WaterPressure,
  Cinema,
  Sauna,
  Space,
  Garagesale,
  Sky,
  Winter,
};
void DescribeEnum(Enum<CollectionType>& values);

/// The nine cards of a set, each its bit in the wallet's set of owned cards: "card_1" to "card_9".
enum class CardType : uint32_t {
  Card1 = 1u << 0,
  Card2 = 1u << 1,
  Card3 = 1u << 2,
  Card4 = 1u << 3,
  Card5 = 1u << 4,
  Card6 = 1u << 5,
  Card7 = 1u << 6,
  Card8 = 1u << 7,
  Card9 = 1u << 8,
};
void DescribeEnum(Enum<CardType>& values);

enum class CardQualityType { Common, Legendary };
void DescribeEnum(Enum<CardQualityType>& values);

/// A set as the album shows it.
enum class CollectionState { None, Locked, InProgress, Completed, Finished };
void DescribeEnum(Enum<CollectionState>& values);

/// Which intro flow the player gets; decided once.
enum class UserIntroFlowStatus { None, New, Old };
void DescribeEnum(Enum<UserIntroFlowStatus>& values);

/// Where a wild-card popup was opened from.
enum class ShowWildCardSourceType { ProgressBar, CardIcon };
void DescribeEnum(Enum<ShowWildCardSourceType>& values);

/// Where a wild card was spent from.
enum class UsedWildCardSourceType { BadgeIcon, CardIcon, ProgressBar };
void DescribeEnum(Enum<UsedWildCardSourceType>& values);

/// A count of wild cards as analytics reports it.
enum class WildCardsQuantityType { Zero, One, Two, Three, Four, Five, MoreThanFive, MoreThanTen };
void DescribeEnum(Enum<WildCardsQuantityType>& values);

namespace CardQualityTypeExt {
/// The settings' quality spelt exactly as a member's name; anything else is Common.
CardQualityType GetQuality(const Core::CollectionItemSettings& item);
/// Common for a card without settings.
CardQualityType GetQuality(const Core::CollectionItemSettings* item);
inline bool IsLegendary(CardQualityType quality) { return quality == CardQualityType::Legendary; }
inline bool IsCommon(CardQualityType quality) { return quality == CardQualityType::Common; }
inline bool IsLegendary(const Core::CollectionItemSettings& item) { return IsLegendary(GetQuality(item)); }
inline bool IsCommon(const Core::CollectionItemSettings& item) { return IsCommon(GetQuality(item)); }
}  // namespace CardQualityTypeExt

namespace ShowWildCardSourceTypeExt {
UsedWildCardSourceType ToUsedSourceType(ShowWildCardSourceType type);
}  // namespace ShowWildCardSourceTypeExt

namespace WildCardsQuantityTypeExt {
/// Throws for a negative quantity.
WildCardsQuantityType ConvertToQuantityType(int quantity);
}  // namespace WildCardsQuantityTypeExt

}  // namespace Kelvane::Zovavod
