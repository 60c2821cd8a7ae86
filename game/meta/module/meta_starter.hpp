#pragma once

#include "core/modules/module_token.hpp"
#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ILeaderboardProgress;
class IMainScreen;
class ISpaceLeagueTimer;
class LocationsConfigProvider;
class MetaAssetsUpdater;
class MetaAnalyticsProgress;
class MetaLocationsSwitcher;
class PurchasesRewardClaimer;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

/// Starts the farm: opens the location the player is in, the space base with its round in space mode, readies the
/// main screen, then shows it, and sends the events that an earlier run owed.
class MetaStarter final : public Object, public Core::IInitializableAsync, public Core::IBeginable, public IDisposable {
 public:
  MetaStarter(IMainScreen& mainScreen, MetaLocationsSwitcher& locationsSwitcher,
              SpaceLeagueProgress& spaceLeagueProgress, TimeLimitedEventsProgress& tleProgress,
              LocationsConfigProvider& locationsConfig, PurchasesRewardClaimer& rewardClaimer,
              ISpaceLeagueTimer& spaceLeagueTimer, ILeaderboardProgress& leaderboardProgress,
              Core::AnalyticsService& analytics, MetaAnalyticsProgress& analyticsProgress,
              MetaAssetsUpdater& assetsUpdater);

  Task<> InitializeAsync() override;
  void Begin() override;
  void Dispose() override { _claimingPermit = {}; }

 private:
  bool IsEventLocationTasksFinished(const std::string& eventId);
  /// A chest of a finished area that was up when the game was left: its claim and the area's end are reported now.
  /// Once the screen shows.
  Task<> Show();
  Task<> TrySendSkippedEvents();

  IMainScreen& _mainScreen;
  MetaLocationsSwitcher& _locationsSwitcher;
  SpaceLeagueProgress& _spaceLeagueProgress;
  TimeLimitedEventsProgress& _tleProgress;
  LocationsConfigProvider& _locationsConfig;
  PurchasesRewardClaimer& _rewardClaimer;
  ISpaceLeagueTimer& _spaceLeagueTimer;
  ILeaderboardProgress& _leaderboardProgress;
  Core::AnalyticsService& _analytics;
  MetaAnalyticsProgress& _analyticsProgress;
  MetaAssetsUpdater& _assetsUpdater;
  Disposable _claimingPermit;
};

}  // namespace Kelvane::Zovavod
