#pragma once

#include "game/data/events/event_types.hpp"
#include "game/navigation/event_location_navigator.hpp"
#include "game/navigation/navigation_provider.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class LevelProviderService;
class PanelHelper;
class TovrikCampaigns;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IMainScreen;
class MetaLocationsSwitcher;
class MetaModuleToken;
class SpaceLeagueProgress;
class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;
class TipsTagProvider;
class TutorialController;

/// Carries links out on the farm: to its pages, to settings and contact-us, and into an event's mode, once the screen
/// is free of popups, campaigns and moving pages.
class MetaNavigationProvider final : public NavigationProvider, public IEventLocationNavigator {
 public:
  MetaNavigationProvider(IMainScreen& mainScreen, Core::PanelHelper& panels, TutorialController* tutorial,
                         TimeLimitedEventsProgress& events, TimeLimitedEventsConfig& eventsConfig,
                         Core::AudioService& audio, MetaLocationsSwitcher& locationsSwitcher,
                         Core::LevelProviderService& levels, TipsTagProvider& tipsTags,
                         Core::AnalyticsService& analytics, MetaModuleToken& token, SpaceLeagueProgress& spaceLeague,
                         Core::TovrikCampaigns& campaigns);

  Task<> GoToEventLocation(std::string eventId, CancellationToken cancellation) override;

 private:
  Task<> GoTo(NavigationRequest request) override;
  /// No popup shown, no campaign running, and the current page taking input.
  Task<> WaitForCampaigns() override;
  Task<> OpenSettingsPage(bool showEmailClient);
  /// The tab of the areas page, shown where the page stands or set for its next show.
  Task<> ShowAreasTab(AreasTabType tab, bool scrollToTop);
  /// Makes the mode current and starts the farm again in it; leaving another mode is logged and asks "mode_exit".
  void ChangeScene(const std::string& eventId);

  IMainScreen& _mainScreen;
  Core::PanelHelper& _panels;
  TutorialController* _tutorial;
  TimeLimitedEventsProgress& _events;
  TimeLimitedEventsConfig& _eventsConfig;
  Core::AudioService& _audio;
  MetaLocationsSwitcher& _locationsSwitcher;
  Core::LevelProviderService& _levels;
  TipsTagProvider& _tipsTags;
  Core::AnalyticsService& _analytics;
  MetaModuleToken& _token;
  SpaceLeagueProgress& _spaceLeague;
  Core::TovrikCampaigns& _campaigns;
};

}  // namespace Kelvane::Zovavod
