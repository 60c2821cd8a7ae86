#pragma once

#include <string>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/di/container.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Zovavod {
class RewardsProgressBarConfig;
class RewardsProgressBarMetaManager;
class RewardsProgressBarProfile;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// On the farm: the weekly rewards bar's stage, progress and window; adds animals to it, which the home page's bar
/// fills with at once, ends its window now, and starts it again on its first stage.
class RewardsBarEntry final : public Object, public IDebugEntry {
 public:
  RewardsBarEntry(Container& farm, Zovavod::RewardsProgressBarMetaManager& manager,
                  Zovavod::RewardsProgressBarProfile& profile, Zovavod::RewardsProgressBarConfig& config)
      : _farm(farm), _manager(manager), _profile(profile), _config(config) {}

  std::string Name() const override { return "Rewards Bar"; }
  bool Foldable() const override { return false; }
  float SortingWeight() const override { return 20; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// The menu is gone a few frames later, so that the fill is seen.
  Task<> FillNow();

  /// Has the home page.
  Container& _farm;
  Zovavod::RewardsProgressBarMetaManager& _manager;
  Zovavod::RewardsProgressBarProfile& _profile;
  Zovavod::RewardsProgressBarConfig& _config;
  std::string _animals = "20";
};

}  // namespace Kelvane::Tools
