#include "game/meta/module/meta_navigation_provider.hpp"

#include "core/panels/panel_helper.hpp"
#include "engine/async/waits.hpp"
#include "game/meta/areas/ui_areas_page.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/news_feed/ui_news_feed_pages.hpp"
#include "game/meta/settings/ui_base_settings_page.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"

namespace Kelvane::Zovavod {

MetaNavigationProvider::MetaNavigationProvider(IMainScreen& mainScreen, Core::PanelHelper& panels,
                                               TutorialController* tutorial)
    : _mainScreen(mainScreen), _panels(panels), _tutorial(tutorial) {}

Task<> MetaNavigationProvider::WaitForScreen() {
  // The news stay up, and their campaign runs, for as long as their page is shown: a link away closes them.
  if (auto* news = dynamic_cast<UIBaseNewsFeedPage*>(_mainScreen.CurrentPage())) news->CloseNewsFeed();
  co_await WaitUntil([this] { return !_panels.IsAnyPopupShown(); });
  co_await WaitForCampaigns();
  co_await WaitUntil([this] {
    const UIMainScreenPage* page = _mainScreen.CurrentPage();
    return page && page->IsInteractable();
  });
}

Task<> MetaNavigationProvider::GoTo(NavigationRequest request) {
  using Target = NavigationRequest::Target;
  switch (request.Where) {
    case Target::Settings:
      co_return co_await OpenSettingsPage(false);
    case Target::EmailClient:
      co_return co_await OpenSettingsPage(true);
    case Target::MainScreen:
      co_await WaitForScreen();
      co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::Home);
    case Target::AreasPage:
      co_await WaitForScreen();
      co_return co_await ShowAreasTab(AreasTabType::Areas, /*scrollToTop=*/true);
    case Target::EventsPage:
      co_await WaitForScreen();
      co_return co_await ShowAreasTab(AreasTabType::Modes, /*scrollToTop=*/false);
    case Target::NewsFeed:
      if (dynamic_cast<UIBaseNewsFeedPage*>(_mainScreen.CurrentPage())) co_return;
      co_await WaitForScreen();
      co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::NewsFeed);
    case Target::Collections:
      co_await WaitForScreen();
      co_return co_await _mainScreen.NavigateToPage(MainScreenPageType::Collections);
    case Target::EventLocation:
    case Target::Spot:
      // No event has a location to go to yet; spots are the base's.
      co_return;
  }
}

Task<> MetaNavigationProvider::ShowAreasTab(AreasTabType tab, bool scrollToTop) {
  if (auto* current = dynamic_cast<UIBaseAreasPage*>(_mainScreen.CurrentPage()))
    co_return co_await current->ShowTab(tab, OpeningTabSource::Deeplink, scrollToTop);
  if (UIMainScreenPage* current = _mainScreen.CurrentPage()) current->SetInteractable(false);
  if (_tutorial) _tutorial->Reset();
  if (auto* areas = dynamic_cast<UIBaseAreasPage*>(_mainScreen.GetPage(MainScreenPageType::Areas)))
    areas->SetInitialTab(tab, OpeningTabSource::Deeplink, scrollToTop);
  co_await _mainScreen.NavigateToPage(MainScreenPageType::Areas);
}

Task<> MetaNavigationProvider::OpenSettingsPage(bool showEmailClient) {
  co_await WaitForScreen();
  if (auto* current = dynamic_cast<UIBaseSettingsPage*>(_mainScreen.CurrentPage())) {
    if (showEmailClient) current->ShowContactUs();
    co_return;
  }
  if (auto* settings = dynamic_cast<UIBaseSettingsPage*>(_mainScreen.GetPage(MainScreenPageType::Settings));
      settings && showEmailClient)
    settings->ShowContactUsOnOpenedOnce();
  co_await _mainScreen.NavigateToPage(MainScreenPageType::Settings);
}

}  // namespace Kelvane::Zovavod
