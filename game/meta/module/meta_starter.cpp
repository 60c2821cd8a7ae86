/*
 * Brings the farm scene up in two phases: the asynchronous one picks a location from saved
 * progress, goes to it and readies the main screen, and the begin phase opens the claiming of
 * purchase rewards and shows that screen. An unfinished event goes ahead of space mode, and space
 * mode ahead of the regular location. A chest claim still marked as unreported is logged after the
 * screen has shown, and neither phase waits for that.
 */
#include "game/meta/module/meta_starter.hpp"

#include "core/analytics/analytics_service.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/main_screen/main_screen.hpp"

namespace Kelvane::Zovavod {

MetaStarter::MetaStarter(IMainScreen& mainScreen, MetaLocationsSwitcher& locationsSwitcher,
                         SpaceLeagueProgress& spaceLeagueProgress, TimeLimitedEventsProgress& tleProgress,
                         LocationsConfigProvider& locationsConfig, PurchasesRewardClaimer& rewardClaimer,
                         ISpaceLeagueTimer& spaceLeagueTimer, ILeaderboardProgress& leaderboardProgress,
                         Core::AnalyticsService& analytics, MetaAnalyticsProgress& analyticsProgress,
                         MetaAssetsUpdater& assetsUpdater)
    : _mainScreen(mainScreen),
      _locationsSwitcher(locationsSwitcher),
      _spaceLeagueProgress(spaceLeagueProgress),
      _tleProgress(tleProgress),
      _locationsConfig(locationsConfig),
      _rewardClaimer(rewardClaimer),
      _spaceLeagueTimer(spaceLeagueTimer),
      _leaderboardProgress(leaderboardProgress),
      _analytics(analytics),
      _analyticsProgress(analyticsProgress),
      _assetsUpdater(assetsUpdater) {}

// An event counts as finished only if it has both progress and a known setup, so an id without a
// setup keeps its mode. With 12 tasks in the setup, 11 completed give false and 12 give true; a
// setup without tasks gives true at once.
bool MetaStarter::IsEventLocationTasksFinished(const std::string& eventId) {
  if (eventId.empty() || !_tleProgress.HasEventProgress(eventId)) return false;
  const LocationsSource* events = _locationsConfig.EventsLocationsSource();
  const LocationSetup* setup = events ? events->GetLocationSetup(eventId) : nullptr;
  if (!setup) return false;
  return _tleProgress.GetEventProgress(eventId).CurrentLocation.CompletedTasks.size() >= setup->Tasks.size();
}

Task<> MetaStarter::InitializeAsync() {
  co_await _spaceLeagueProgress.WaitForSection();
  std::string eventId = _tleProgress.CurrentEvent.Value();
  if (IsEventLocationTasksFinished(eventId)) {
    // Both copies are cleared: the stored one ends the mode for whoever reads it later, and the
    // local one sends this start on to the space or regular branch below.
    _tleProgress.CurrentEvent.Set("");
    eventId.clear();
  }
  if (!eventId.empty()) {
    co_await _locationsSwitcher.GoToEventLocation(eventId, /*isGameStart=*/true);
  } else if (_spaceLeagueProgress.IsSpaceModeOn.Value()) {
    co_await _locationsSwitcher.GoToSpaceLocation();
    _spaceLeagueTimer.StartTimer();
    _leaderboardProgress.UpdateMissedEvents();
  } else {
    co_await _locationsSwitcher.GoToCurrentLocation();
  }
  _assetsUpdater.TryDownloadNextCollections().Forget();
  co_await _mainScreen.Initialize();
}

void MetaStarter::Begin() {
  // The permit is held in a field, not a local, so that it lasts until Dispose replaces it.
  _claimingPermit = _rewardClaimer.AllowClaiming();
  Show().Forget();
}

Task<> MetaStarter::Show() {
  co_await _mainScreen.Show();
  TrySendSkippedEvents().Forget();
}

Task<> MetaStarter::TrySendSkippedEvents() {
  co_await _analyticsProgress.WaitForSection();
  if (!_analyticsProgress.ClaimAreaChestRequested) co_return;
  // The number is read before the reset. The reset is saved last, so a run cut short before the
  // save leaves the request standing for the next start.
  const int area = _analyticsProgress.ClaimChestAreaNumber;
  _analytics.LogEvent(AreaChestClaimedEvent(area));
  _analyticsProgress.ResetClaimAreaChestRequest();
  _analyticsProgress.Save();
}

}  // namespace Kelvane::Zovavod
