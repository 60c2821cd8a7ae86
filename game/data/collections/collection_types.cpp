/*
 * Registers the names of the card collection enums and converts settings, popup sources and counts
 * into them. Enums registered with a fourth argument have a wire name apart from the member's
 * name; the others have the name alone. The conversions treat odd input differently: an unknown
 * quality quietly becomes Common, while a bad source or a negative count throws.
 */
#include "game/data/collections/collection_types.hpp"

#include <array>

#include "core/config/wallet_settings.hpp"
#include "engine/base/errors.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<CollectionType>& values) {
  using enum CollectionType;
  values.Add(Farmland, "Farmland", {}, "farmland");
  values.Add(Tools, "Tools", {}, "tools");
  values.Add(Garden, "Garden", {}, "garden");
  values.Add(Windmill, "Windmill", {}, "windmill");
  values.Add(Oven, "Oven", {}, "oven");
  values.Add(Hunting, "Hunting", {}, "hunting");
  values.Add(Winery, "Winery", {}, "winery");
  values.Add(Vehicles, "Vehicles", {}, "vehicles");
  values.Add(Harvest, "Harvest", {}, "harvest");
  values.Add(Tavern, "Tavern", {}, "tavern");
  values.Add(MuddyGang, "MuddyGang", {}, "muddy_gang");
  values.Add(Garage, "Garage", {}, "garage");
  values.Add(Sawmill, "Sawmill", {}, "sawmill");
  values.Add(Fishing, "Fishing", {}, "fishing");
  values.Add(Birds, "Birds", {}, "birds");
  values.Add(Boat, "Boat", {}, "boat");
  values.Add(WoolShop, "WoolShop", {}, "wool_shop");
  values.Add(River, "River", {}, "river");
  values.Add(TrainStation, "TrainStation", {}, "train_station");
  values.Add(JockeyClub, "JockeyClub", {}, "jockey_club");
  values.Add(LivingRoom, "LivingRoom", {}, "living_room");
  values.Add(Ducks, "Ducks", {}, "ducks");
  values.Add(Pizzeria, "Pizzeria", {}, "pizzeria");
  values.Add(GreenEnergy, "GreenEnergy", {}, "green_energy");
  values.Add(Picnic, "Picnic", {}, "picnic");
  // The other sets use their member's name in lower snake case. Saves and the wallet know this one
  // by its own id, so changing the string to match would cut it off from them.
  values.Add(WaterPressure, "WaterPressure", {}, "groceries");
  values.Add(Cinema, "Cinema", {}, "cinema");
  values.Add(Sauna, "Sauna", {}, "sauna");
  values.Add(Space, "Space", {}, "space");
  values.Add(Garagesale, "Garagesale", {}, "garagesale");
  values.Add(Sky, "Sky", {}, "sky");
  values.Add(Winter, "Winter", {}, "winter");
}

// The two arrays run in parallel, so a name and its wire name must stay at the same index.
void DescribeEnum(Enum<CardType>& values) {
  static const std::array<const char*, 9> Names{"Card1", "Card2", "Card3", "Card4", "Card5",
                                                "Card6", "Card7", "Card8", "Card9"};
  static const std::array<const char*, 9> Wires{"card_1", "card_2", "card_3", "card_4", "card_5",
                                                "card_6", "card_7", "card_8", "card_9"};
  // The value is the bit, not the index: bit 0 gives 1, which is Card1 and "card_1", and bit 8
  // gives 256, which is Card9 and "card_9".
  for (size_t bit = 0; bit < Names.size(); ++bit) values.Add(CardType{1u << bit}, Names[bit], {}, Wires[bit]);
}

void DescribeEnum(Enum<CardQualityType>& values) {
  values.Add(CardQualityType::Common, "Common");
  values.Add(CardQualityType::Legendary, "Legendary");
}

void DescribeEnum(Enum<CollectionState>& values) {
  values.Add(CollectionState::None, "None");
  values.Add(CollectionState::Locked, "Locked");
  values.Add(CollectionState::InProgress, "InProgress");
  values.Add(CollectionState::Completed, "Completed");
  values.Add(CollectionState::Finished, "Finished");
}

void DescribeEnum(Enum<UserIntroFlowStatus>& values) {
  values.Add(UserIntroFlowStatus::None, "None");
  values.Add(UserIntroFlowStatus::New, "New");
  values.Add(UserIntroFlowStatus::Old, "Old");
}

void DescribeEnum(Enum<ShowWildCardSourceType>& values) {
  values.Add(ShowWildCardSourceType::ProgressBar, "ProgressBar", {}, "progress_bar");
  values.Add(ShowWildCardSourceType::CardIcon, "CardIcon", {}, "icon");
}

// These strings do not match those of ShowWildCardSourceType for members of the same name: "icon"
// is CardIcon there but BadgeIcon here, and ProgressBar is "progress_bar" there but "progress"
// here.
void DescribeEnum(Enum<UsedWildCardSourceType>& values) {
  values.Add(UsedWildCardSourceType::BadgeIcon, "BadgeIcon", {}, "icon");
  values.Add(UsedWildCardSourceType::CardIcon, "CardIcon", {}, "set");
  values.Add(UsedWildCardSourceType::ProgressBar, "ProgressBar", {}, "progress");
}

void DescribeEnum(Enum<WildCardsQuantityType>& values) {
  using enum WildCardsQuantityType;
  values.Add(Zero, "Zero", {}, "0");
  values.Add(One, "One", {}, "1");
  values.Add(Two, "Two", {}, "2");
  values.Add(Three, "Three", {}, "3");
  values.Add(Four, "Four", {}, "4");
  values.Add(Five, "Five", {}, "5");
  // Covers 6 to 10, since ConvertToQuantityType gives 5 its own member; MoreThanTen starts at 11.
  values.Add(MoreThanFive, "MoreThanFive", {}, "from5to10");
  values.Add(MoreThanTen, "MoreThanTen", {}, "morethan11");
}

namespace CardQualityTypeExt {

// The comparison is case-sensitive, so "legendary" gives Common with no error.
CardQualityType GetQuality(const Core::CollectionItemSettings& item) {
  return item.Quality == "Legendary" ? CardQualityType::Legendary : CardQualityType::Common;
}

// Accepts null so that the result of a failed lookup can be passed straight in; the spelling rule
// stays in the other overload.
CardQualityType GetQuality(const Core::CollectionItemSettings* item) {
  return item ? GetQuality(*item) : CardQualityType::Common;
}

}  // namespace CardQualityTypeExt

namespace ShowWildCardSourceTypeExt {

// CardIcon turns into BadgeIcon, not into the member of its own name. A cast would not do either:
// ProgressBar is 0 in the source enum, and 0 is BadgeIcon in the target.
UsedWildCardSourceType ToUsedSourceType(ShowWildCardSourceType type) {
  switch (type) {
    case ShowWildCardSourceType::ProgressBar:
      return UsedWildCardSourceType::ProgressBar;
    case ShowWildCardSourceType::CardIcon:
      return UsedWildCardSourceType::BadgeIcon;
  }
  // Reached only by a value that matches no case. Without a default label, a compiler that checks
  // switches can point out a newly added member.
  throw ArgumentError("type is out of range");
}

}  // namespace ShowWildCardSourceTypeExt

namespace WildCardsQuantityTypeExt {

WildCardsQuantityType ConvertToQuantityType(int quantity) {
  if (quantity < 0) throw ArgumentError(fmt::format("Not found type for quantity with value = '{}'", quantity));
  // The cast relies on Zero to Five being declared first, with the values 0 to 5, so a quantity of
  // 3 becomes Three. A member inserted among them would shift the results.
  if (quantity <= 5) return WildCardsQuantityType(quantity);
  // The quantity is at least 6 here: 10 still gives MoreThanFive and 11 gives MoreThanTen.
  return quantity <= 10 ? WildCardsQuantityType::MoreThanFive : WildCardsQuantityType::MoreThanTen;
}

}  // namespace WildCardsQuantityTypeExt

}  // namespace Kelvane::Zovavod
