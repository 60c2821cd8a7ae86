/*
 * Works out which event modes the player can enter and which of them are still to be announced.
 * Initialize and every config update go through GetChanges, which rebuilds the current ids and
 * then keeps as changed those not in the saved LastEventIds. ResetEventsChanges moves the changed
 * ids into that list, so later evaluations leave them out. A newly reached level counts only at
 * the next evaluation.
 */
#include "game/meta/areas/areas_events_state_service.hpp"

#include <algorithm>

#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {

int PassedLevelsOf(const Core::CommonProfile& profile, const std::string& track) {
  if (!profile.LevelsInfo) return 0;
  const auto found = profile.LevelsInfo->find(track);
  return found == profile.LevelsInfo->end() ? 0 : found->second.PassedLevels.Value();
}

AreasEventsStateService::AreasEventsStateService(LocationsConfigProvider& locationsConfigProvider,
                                                 TimeLimitedEventsProgress& tleProgress,
                                                 TimeLimitedEventsConfig& tleConfig, Core::CommonProfile& commonProfile,
                                                 Core::Wallet& wallet)
    : _locationsConfigProvider(locationsConfigProvider),
      _tleProgress(tleProgress),
      _tleConfig(tleConfig),
      _commonProfile(commonProfile),
      _wallet(wallet) {}

void AreasEventsStateService::Initialize() {
  // Subscribed before the first evaluation, so no update falls between the two. The callback holds
  // this object, so Dispose must end it.
  _updateDisposable = _tleConfig.EventsUpdated().Subscribe([this](const EventConfigData& data) { GetChanges(data); });
  GetChanges(_tleConfig.Events);
}

void AreasEventsStateService::GetChanges(const EventConfigData& data) {
  // The level being played is one past the passed ones: 14 passed gives 15.
  const int level = PassedLevelsOf(_commonProfile, Core::DefaultLevelsName::Common) + 1;
  const LocationsSource* locations = _locationsConfigProvider.EventsLocationsSource();
  _currentIds.clear();
  for (const EventConfigItemData& item : data.Items) {
    if (!locations || !locations->IsLocationExists(item.Id)) continue;
    const std::optional<TimeLimitedEventType> type = TimeLimitedEventTypeUtil::TryGetEventType(item.Id);
    if (!type || !item.IsActive) continue;
    // A held mode needs a level above its limit, another one only has to reach it: with both
    // limits at 20, the held mode opens at 21 and the other at 20.
    const bool available = TimeLimitedEventTypeUtil::HasEvent(_wallet, *type) ? _tleConfig.UnlockRestoredLevel < level
                                                                              : level >= item.LevelAvailable;
    if (available) _currentIds.push_back(item.Id);
  }
  _changedIds.Clear();
  for (const std::string& id : _currentIds) {
    if (std::ranges::find(_tleProgress.LastEventIds, id) != _tleProgress.LastEventIds.end()) continue;
    // An id listed twice in the config is announced once, though the current ids keep both.
    if (!_changedIds.Contains(id)) _changedIds.Add(id);
  }
}

void AreasEventsStateService::ResetEventsChanges() {
  if (_changedIds.Count() == 0) return;
  // Copied before the clear, which would lose them. This class never removes an id from the list,
  // so a mode that goes and returns is not announced again.
  for (const std::string& id : _changedIds) _tleProgress.LastEventIds.push_back(id);
  _changedIds.Clear();
}

}  // namespace Kelvane::Zovavod
