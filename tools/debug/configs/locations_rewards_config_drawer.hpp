#pragma once

#include "game/data/meta/locations_rewards_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The section's fields, then each area's item with the rewards of its chest, a row for each reward.
class LocationsRewardsConfigDrawer final : public ConfigSectionDrawer<Zovavod::LocationsRewardsConfig> {
 public:
  /// A reward's kind, its amount and, for cards, the generator that draws them.
  static bool DrawReward(Zovavod::ChestRewardSetup& reward);

 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::LocationsRewardsConfig& config) override;
};

}  // namespace Kelvane::Tools
