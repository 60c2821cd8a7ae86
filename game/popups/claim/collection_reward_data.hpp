#pragma once

#include <string>
#include <vector>

#include "game/data/boosters/bonus_type.hpp"

namespace Kelvane::Zovavod {

/// A reward of cards with the cards that it gave. Cards come with card collections, which the game has not yet, so
/// nothing grants one.
struct CollectionRewardData {
  BonusRewardData Reward;
  std::string CollectionId;
  std::vector<std::string> CardIds;
};

}  // namespace Kelvane::Zovavod
