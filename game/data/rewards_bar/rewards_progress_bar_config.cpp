/*
 * Keeps the bar's configuration runnable when a served one arrives. OnConfigLoaded must run before
 * the first OnConfigUpdated, because the copy it takes replaces a refused model.
 */
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"

#include "core/profile/profile_section.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void RewardsProgressBarConfig::Describe(Type<RewardsProgressBarConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("ShowProgressBarAfter", &RewardsProgressBarConfig::ShowProgressBarAfter)
      .Range(0, Core::MostSavedCount)
      .Remote("show_progressbar_after");
  type.Field("ConfigData", &RewardsProgressBarConfig::ConfigData).Remote("progress_bar_config");
}

void RewardsProgressBarConfig::OnConfigLoaded() { _shipped = ConfigData; }

void RewardsProgressBarConfig::OnConfigUpdated() {
  if (!ConfigData.IsUsable()) {
    Log::Warning(
        "RewardsProgressBarConfig: the served progress_bar_config has a stage the bar cannot run; the shipped "
        "one is kept");
    // The whole model goes back to the loaded one, not to the last served one that was accepted.
    // ShowProgressBarAfter is not restored.
    ConfigData = _shipped;
    return;
  }
  // Hours 0 and 23 pass; 24 or -1 becomes 12, and the stages stay.
  if (ConfigData.TimeToStartTimerHours < 0 || ConfigData.TimeToStartTimerHours > 23)
    ConfigData.TimeToStartTimerHours = 12;
}

}  // namespace Kelvane::Zovavod
