#pragma once

#include "game/data/levels/balance_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The game's tunables, with the levels in which a revive for an ad is limited on a slider of their own.
class BalanceConfigDrawer final : public ConfigSectionDrawer<Zovavod::BalanceConfig> {
 public:
  /// The most levels the slider offers.
  static constexpr int MostLimitedLevels = 20;

 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::BalanceConfig& config) override;
};

}  // namespace Kelvane::Tools
