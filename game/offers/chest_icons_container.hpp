#pragma once

#include <string>

#include "engine/base/ordered_map.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

/// The small icon of a chest of each colour.
struct ChestIconsContainer {
  static void Describe(Type<ChestIconsContainer>& type);

  /// Empty for a colour it has no icon of.
  std::string GetIcon(ChestColor color) const;

  OrderedMap<ChestColor, std::string> Icons;
};

}  // namespace Kelvane::Zovavod
