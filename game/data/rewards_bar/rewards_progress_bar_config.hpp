#pragma once

#include "core/config/config_section.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Zovavod {

/// The rewards bar: from which passed regular level it shows and counts, its weekly window and its stages. A served
/// model that the bar cannot run (no stage, a stage without rewards or with a target below 1) is refused, and the
/// shipped one stays; one whose hour lies outside the day is taken with the hour 12.
class RewardsProgressBarConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<RewardsProgressBarConfig>& type);
  std::string Name() const override { return "RewardsProgressBarConfig"; }

  void OnConfigLoaded() override;
  void OnConfigUpdated() override;

  int ShowProgressBarAfter = 4;
  RewardsProgressBarConfigModel ConfigData;

 private:
  RewardsProgressBarConfigModel _shipped;
};

}  // namespace Kelvane::Zovavod
