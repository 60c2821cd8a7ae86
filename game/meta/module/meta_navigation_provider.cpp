/*
 * Turns a navigation request into a page change on the main screen, or into a restart of the
 * module when the link leads to another event. GoTo picks the route. A route that has to move
 * first waits in WaitForCampaigns, then navigates or acts on the page already open. For an event,
 * GoToEventLocation prepares the location and levels, and ChangeScene then switches the current
 * event, saves and finishes the module through its token.
 */
#include "game/meta/module/meta_navigation_provider.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/areas/ui_areas_page.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/news_feed/custom_news_feed.hpp"
#include "game/meta/news_feed/ui_news_feed_pages.hpp"
#include "game/meta/settings/ui_base_settings_page.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/navigation/tips_tag_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

// The spot and the parameter under which a main screen link is left for the campaigns.
constexpr const char* MainScreenOpenedSpot = "mainScreenOpened";
constexpr const char* NewsFeedParam = "newsFeed";

}  // namespace

// The tutorial is the one dependency that may be null, and each use tests it. The references are
// kept, so what they refer to must outlive the provider.
MetaNavigationProvider::MetaNavigationProvider(IMainScreen& mainScreen, Core::PanelHelper& panels,
                                               TutorialController* tutorial, TimeLimitedEventsProgress& events,
                                               TimeLimitedEventsConfig& eventsConfig, Core::AudioService& audio,
                                               MetaLocationsSwitcher& locationsSwitcher,
                                               Core::LevelProviderService& levels, TipsTagProvider& tipsTags,
                                               Core::AnalyticsService& analytics, MetaModuleToken& token,
                                               SpaceLeagueProgress& spaceLeague, Core::TovrikCampaigns& campaigns)
    : _mainScreen(mainScreen),
      _panels(panels),
      _tutorial(tutorial),
      _events(events),
      _eventsConfig(eventsConfig),
      _audio(audio),
      _locationsSwitcher(locationsSwitcher),
      _levels(levels),
      _tipsTags(tipsTags),
      _analytics(analytics),
      _token(token),
      _spaceLeague(spaceLeague),
      _campaigns(campaigns) {}

Task<> MetaNavigationProvider::WaitForCampaigns() {
  // The news stand on their page and their campaign runs for as long as it is shown, so on that page neither is
  // waited for: a page that the link leads to closes them as it hides the news page.
  co_await WaitUntil([this] { return !_panels.IsAnyPopupShown({TypeIdOf<CustomNewsFeedPanel>()}); });
  // With no current page the base wait still runs, as only a shown news page skips it.
  const UIMainScreenPage* shown = _mainScreen.CurrentPage();
  if (!shown || shown->PageType() != MainScreenPageType::NewsFeed) co_await NavigationProvider::WaitForCampaigns();
  // This wait comes last because the page may change or be locked during the earlier ones. It
  // reads the current page anew on each check, and having no page counts as not ready.
  co_await WaitUntil([this] {
    const UIMainScreenPage* page = _mainScreen.CurrentPage();
    return page && page->IsInteractable();
  });
}

Task<> MetaNavigationProvider::GoTo(NavigationRequest request) {
  using Target = NavigationRequest::Target;
  switch (request.Where) {
    // Both settings routes do their waiting inside OpenSettingsPage, so none is needed here.
    case Target::Settings:
      co_return co_await OpenSettingsPage(false);
    case Target::EmailClient:
      co_return co_await OpenSettingsPage(true);
    case Target::MainScreen:
      co_await WaitForCampaigns();
      // The home page's campaign may answer the link that led to it.
      _campaigns.SetParam(MainScreenOpenedSpot, NewsFeedParam, request.Link);
      co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::Home);
    // Areas and events are two tabs of one page: this route and the next differ only in the tab
    // and in whether it scrolls to the top.
    case Target::AreasPage:
      co_await WaitForCampaigns();
      co_return co_await ShowAreasTab(AreasTabType::Areas, /*scrollToTop=*/true);
    case Target::EventsPage:
      co_await WaitForCampaigns();
      co_return co_await ShowAreasTab(AreasTabType::Modes, /*scrollToTop=*/false);
    case Target::NewsFeed:
      // An open news page ends the route before any wait. A null current page fails the cast too,
      // so the route goes on.
      if (dynamic_cast<UIBaseNewsFeedPage*>(_mainScreen.CurrentPage())) co_return;
      co_await WaitForCampaigns();
      co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::NewsFeed);
    case Target::Collections:
      co_await WaitForCampaigns();
      co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::Collections);
    case Target::EventLocation:
      co_await WaitForCampaigns();
      // The empty token means that an event opened by a link can't be canceled from here.
      co_return co_await GoToEventLocation(request.Detail, {});
    case Target::Spot:
      // Spots are the base's.
      co_return;
  }
}

Task<> MetaNavigationProvider::ShowAreasTab(AreasTabType tab, bool scrollToTop) {
  // An open areas page switches its tab in place, with no navigation and no tutorial reset.
  if (auto* current = dynamic_cast<UIBaseAreasPage*>(_mainScreen.CurrentPage()))
    co_return co_await current->ShowTab(tab, OpeningTabSource::Deeplink, scrollToTop);
  // A row of pages without the areas leaves the page where it is, as it was.
  auto* areas = dynamic_cast<UIBaseAreasPage*>(_mainScreen.GetPage(MainScreenPageType::Areas));
  if (!areas) co_return;
  if (UIMainScreenPage* current = _mainScreen.CurrentPage()) current->SetInteractable(false);
  if (_tutorial) _tutorial->Reset();
  // The tab is handed over before the navigation, so the page already knows it when it opens.
  areas->SetInitialTab(tab, OpeningTabSource::Deeplink, scrollToTop);
  co_await _mainScreen.NavigateToPage(MainScreenPageType::Areas);
}

// Prepares everything the event needs while the current page is still shown but locked, and
// changes the scene only once the location is cached.
Task<> MetaNavigationProvider::GoToEventLocation(std::string eventId, CancellationToken cancellation) {
  if (!_events.HasEventProgress(eventId))
    _events.AddEventProgress(eventId, _eventsConfig.Events.GetItem(eventId), /*isPurchased=*/false);
  // A link to the event already being played, say "a" while the current event is "a", only opens
  // the home page. The test comes before the page is locked and the music stopped, so neither
  // happens for it.
  if (_events.CurrentEvent.Value() == eventId) co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::Home);
  UIMainScreenPage* page = _mainScreen.CurrentPage();
  if (page) page->SetInteractable(false);
  _audio.StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>, -1).Forget();
  if (cancellation.IsCancellationRequested()) co_return;
  // The task is kept in a variable because its result is needed after the joint wait: the location
  // and the levels are prepared together, but only the location's result decides whether the scene
  // changes.
  Task<bool> cached = _locationsSwitcher.TryCacheEventLocation(eventId);
  co_await WithCancellation(WhenAll(cached, _levels.PrepareLevels(eventId)), cancellation).UnlessCanceled();
  if (cancellation.IsCancellationRequested()) co_return;
  if (co_await cached) {
    ChangeScene(eventId);
  } else if (page && _mainScreen.CurrentPage() == page) {
    // The location couldn't be cached, so the player stays in the current event and the page
    // locked above is opened again. If another page has become current meanwhile, it is left
    // alone.
    page->SetInteractable(true);
  }
}

void MetaNavigationProvider::ChangeScene(const std::string& eventId) {
  if (_tutorial) _tutorial->Reset();
  // The old event's id is copied before CurrentEvent is set, as it is needed afterwards for the
  // result. It is empty when no event was being played, and then no exit is reported.
  const std::string previous = _events.CurrentEvent.Value();
  const LevelMode mode = _spaceLeague.IsSpaceModeOn.Value() ? LevelMode::Space : LevelMode::Default;
  if (!previous.empty()) {
    _analytics.LogEvent(
        TimeLimitedEventExitEvent(eventId, Strings::ToLower(previous), WireNameOf(EventExitSource::Tabbar), mode));
  }
  _events.EventSourceType = EventSourceType::Tabbar;
  _events.CurrentEvent.Set(eventId);
  // The new event is saved before the token finishes the module, so the restart that follows finds
  // it stored.
  _events.Save(/*immediately=*/true);
  MetaResult result{.Source = LevelSource::MainScreen, .ResultType = MetaResultType::Restart};
  // Leaving "Desert" for "Ocean", for example, gives the result the spot "mode_exit" with mode
  // "desert" and source "tabbar". With no previous event both fields keep their defaults.
  if (!previous.empty()) {
    result.TovrikSpotName = "mode_exit";
    result.TovrikParams = {{"mode", Strings::ToLower(previous)}, {"source", std::string("tabbar")}};
  }
  _token.Finish(result, _tipsTags.GetTipsTag());
}

// Serves both settings links. If the page is already open, a plain settings link has nothing more
// to do, and the email link shows the contact form right there.
Task<> MetaNavigationProvider::OpenSettingsPage(bool showEmailClient) {
  co_await WaitForCampaigns();
  if (auto* current = dynamic_cast<UIBaseSettingsPage*>(_mainScreen.CurrentPage())) {
    if (showEmailClient) current->ShowContactUs();
    co_return;
  }
  // A page not yet open is asked beforehand to show the contact form when it opens, and for that
  // one opening only. Without a settings page this step is skipped, but the navigation below is
  // still requested.
  if (auto* settings = dynamic_cast<UIBaseSettingsPage*>(_mainScreen.GetPage(MainScreenPageType::Settings));
      settings && showEmailClient)
    settings->ShowContactUsOnOpenedOnce();
  co_await _mainScreen.NavigateToPage(MainScreenPageType::Settings);
}

}  // namespace Kelvane::Zovavod
