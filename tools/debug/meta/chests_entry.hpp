#pragma once

#include "engine/di/container.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Zovavod {
class BoostersProfile;
class LocationsRewardsConfig;
class MetaProgress;
class PopupsController;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// On the farm: opens the chest of the current area, as its last task would, and claims a few boosters, as a payout
/// or the comeback gift would.
class ChestsEntry final : public IDebugEntry {
 public:
  ChestsEntry(Container& farm, Zovavod::PopupsController& popups, Zovavod::MetaProgress& progress,
              Zovavod::LocationsRewardsConfig& rewards, Zovavod::BoostersProfile& boosters)
      : _farm(farm), _popups(popups), _progress(progress), _rewards(rewards), _boosters(boosters) {}

  std::string Name() const override { return "Chests"; }
  bool Foldable() const override { return false; }
  float SortingWeight() const override { return 0.05f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// Shows the chest without paying it: a chest is paid when its area's last task is bought.
  void ShowAreaChest();
  void GrantAndClaimBoosters(bool comeback);

  /// Has the chest's popup.
  Container& _farm;
  Zovavod::PopupsController& _popups;
  Zovavod::MetaProgress& _progress;
  Zovavod::LocationsRewardsConfig& _rewards;
  Zovavod::BoostersProfile& _boosters;
};

}  // namespace Kelvane::Tools
