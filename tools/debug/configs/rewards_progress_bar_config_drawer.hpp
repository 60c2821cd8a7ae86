#pragma once

#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The rewards bar's threshold and window, then each of its stages with its rewards and, for cards, their generator;
/// each part folds, and stays as it was left.
class RewardsProgressBarConfigDrawer final : public ConfigSectionDrawer<Zovavod::RewardsProgressBarConfig> {
 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::RewardsProgressBarConfig& config) override;
  static bool DrawStage(Zovavod::RewardsProgressBarStage& stage);
};

}  // namespace Kelvane::Tools
