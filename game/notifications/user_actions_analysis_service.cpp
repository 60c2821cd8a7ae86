/*
 * Compares the player's current progress with a stored baseline to detect inactivity, and counts
 * the tasks left in the current location.
 */
#include "game/notifications/user_actions_analysis_service.hpp"

#include <algorithm>

#include "core/saves/profile_service.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_progress.hpp"

namespace Kelvane::Zovavod {

void UserActionsAnalysisService::Describe(Type<UserActionsAnalysisService>& type) {
  type.Bases<Service>();
  Core::RequireService<Core::ProfileService>(type);
}

// Until this has run, the baseline is an empty task id and zero counts, so earlier progress would
// look like activity.
void UserActionsAnalysisService::ResetUserActions() {
  _lastBoughtTaskId = _metaProgress.LastBoughtTaskId();
  _animalsSwipes = _playerProgress.AnimalsSwipesCount;
  _boostersUsed = _playerProgress.BoostersUsedCount;
}

bool UserActionsAnalysisService::UserIsNotActive() const {
  return _metaProgress.LastBoughtTaskId() == _lastBoughtTaskId &&
         _playerProgress.AnimalsSwipesCount == _animalsSwipes && _playerProgress.BoostersUsedCount == _boostersUsed;
}

int UserActionsAnalysisService::GetTasksToCompleteCount() const {
  const LocationsSource* source = _locations.LocationsSource();
  if (!source) return -1;
  const LocationProgressModel& current = _metaProgress.CurrentLocation;
  const auto setup = std::ranges::find(source->Locations, current.Id, &LocationSetup::Id);
  if (setup == source->Locations.end()) return -1;
  // Both sizes are made signed before the subtraction, so it can't wrap around. Eight tasks with
  // five completed give 3; the -1 above stays distinct from a finished location's 0.
  return static_cast<int>(setup->Tasks.size()) - static_cast<int>(current.CompletedTasks.size());
}

}  // namespace Kelvane::Zovavod
