/*
 * Runs the farm's main screen from loading to teardown, joining the page navigator, the bottom
 * menu, swipe input, music and the back key. Initialize loads the pages and sets up navigator and
 * menu, and Show then plays the intro or theme, brings the screen in and wires the events last.
 * After that, swipes and menu taps go to the navigator, and its page changes come back to update
 * the menu, the back key and the drag exclusions. ReplacePages repeats the loading for a new skin
 * without wiring again, since the subscriptions belong to the navigator and menu, not to the
 * pages.
 */
#include "game/meta/main_screen/ui_main_screen.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/hot_session_start_helper.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/main_screen/event_sounds_config.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/main_screen/main_screen_page_loader.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/navigation/link_navigator_instruction.hpp"

namespace Kelvane::Zovavod {
namespace {

/// What a campaign asked on the app's return is told the player was looking at.
std::string ScreenParamOf(MainScreenPageType page) {
  // Home, Collections and None all report "main".
  switch (page) {
    case MainScreenPageType::Settings:
      return "settings";
    case MainScreenPageType::Areas:
      return "areas";
    case MainScreenPageType::NewsFeed:
      return "news";
    default:
      return "main";
  }
}

/// The menu's items that lead nowhere: the pages this player cannot have yet, and those that the skin has not.
std::vector<MainScreenPageType> WithoutPage(std::vector<MainScreenPageType> excluded,
                                            const std::vector<UIMainScreenPage*>& pages) {
  // Walks all page types rather than the excluded ones, so a page the loader did not deliver is
  // hidden too. With Collections excluded and only Home, Settings and Areas loaded, the result is
  // Collections and NewsFeed. The check against the excluded list keeps a type from being added
  // twice.
  for (const MainScreenPageType type : ValuesOf<MainScreenPageType>()) {
    if (type == MainScreenPageType::None) continue;
    if (std::ranges::find(pages, type, &UIMainScreenPage::PageType) == pages.end() &&
        std::ranges::find(excluded, type) == excluded.end())
      excluded.push_back(type);
  }
  return excluded;
}

}  // namespace

void UIMainScreen::Describe(Type<UIMainScreen>& type) {
  type.Bases<Component, IMainScreen>();
  type.Field("_bottomMenu", &UIMainScreen::_bottomMenu);
  type.Field("_pagesContainer", &UIMainScreen::_pagesContainer);
}

void UIMainScreen::Construct(Core::IPlatformNavigationStack& navigationStack, NavigatorInput& swipeInput,
                             Core::AudioService& audio, SpaceLeagueProgress& spaceLeagueProgress,
                             TimeLimitedEventsProgress& tleProgress, MainScreenPageLoader& pageLoader,
                             LaunchSourceHelper& launchSourceHelper, BalanceConfig& balanceConfig,
                             PlayerProgress& playerProgress, LinkNavigatorInstruction& links,
                             LocationsManager& locations, TutorialController* tutorial,
                             HotSessionStartHelper* hotSession, CollectionsContentProvider* collectionsContent,
                             EventSoundsConfig& eventSounds) {
  _eventSounds = &eventSounds;
  _tutorial = tutorial;
  _collectionsContent = collectionsContent;
  _hotSession = hotSession;
  _navigationStack = &navigationStack;
  _swipeInput = &swipeInput;
  _audio = &audio;
  _spaceLeagueProgress = &spaceLeagueProgress;
  _tleProgress = &tleProgress;
  _pageLoader = &pageLoader;
  _launchSourceHelper = &launchSourceHelper;
  _balanceConfig = &balanceConfig;
  _playerProgress = &playerProgress;
  _links = &links;
  _locations = &locations;
}

float UIMainScreen::IphoneOffsetY() const { return _bottomMenu->IphoneOffsetY(); }

// An event wins over space mode: with both on, the skin is TimeLimitedEvent. ThemeMusicOf tests in
// the same order when given the current event, so look and music agree.
MainScreenPageSkinType UIMainScreen::GetCurrentSkinType() const {
  if (!_tleProgress->CurrentEvent.Value().empty()) return MainScreenPageSkinType::TimeLimitedEvent;
  if (_spaceLeagueProgress->IsSpaceModeOn.Value()) return MainScreenPageSkinType::SpaceLeague;
  return MainScreenPageSkinType::Regular;
}

std::vector<MainScreenPageType> UIMainScreen::GetDisabledMainScreenPages() const {
  std::vector<MainScreenPageType> disabled;
  if (!_playerProgress->CanShowNewsFeed(_balanceConfig->NewsFeedShowLevel))
    disabled.push_back(MainScreenPageType::NewsFeed);
  // Without a collections provider the page counts as disabled, the same as when the provider
  // refuses it.
  if (!_collectionsContent || !_collectionsContent->CanUseCollections())
    disabled.push_back(MainScreenPageType::Collections);
  return disabled;
}

// Must finish before Show, which animates the menu and current page that are set up here.
Task<> UIMainScreen::Initialize() {
  // The skin is read once, ahead of the wait, so the pages and the menu get the same one even if
  // an event starts or ends during loading.
  const MainScreenPageSkinType skin = GetCurrentSkinType();
  const std::vector<MainScreenPageType> excluded = GetDisabledMainScreenPages();
  std::vector<UIMainScreenPage*> pages = co_await _pageLoader->LoadPages(_pagesContainer, skin, excluded, false);
  const std::vector<MainScreenPageType> hidden = WithoutPage(excluded, pages);
  // With an intro ahead, the theme is started and then paused, and Show resumes it afterwards. The
  // start is awaited so that the pause comes after it and finds the sound.
  if (_locations->HasIntro()) {
    co_await PlayThemeMusicAsync(_tleProgress->CurrentEvent.Value());
    _audio->PauseAllSoundsInCategory(Core::CategoryOf<AmbientMusicCategory>, 0).Forget();
  }
  // No name sink is passed, because OnNavigatorPageChanged reports the page to the hot session
  // itself.
  _pageNavigator.Setup(std::move(pages), InitialPageType, /*isOvershootEnabled=*/false, nullptr);
  _bottomMenu->Setup(skin, InitialPageType, hidden);
}

// The order matters: intro or music, then the menu and page, then the deep link and modes, and the
// event wiring at the very end. Until OnScreenShown has run, swipes and menu taps have no listener
// here and cannot move the row.
Task<> UIMainScreen::Show() {
  _audio->StopSound(AmbientSoundCategory::Ambient).Forget();
  if (_locations->HasIntro()) {
    // The area is seen alone first, and the screen comes in once its intro has played.
    _locations->SetIntroShown();
    if (IMetaLocationController* location = _locations->CurrentLocation()) co_await location->IntroTask();
    // The theme was paused for the intro, and no intro brings it back.
    _audio->ResumeAllSoundsInCategory(Core::CategoryOf<AmbientMusicCategory>).Forget();
  } else {
    PlayThemeMusic(_tleProgress->CurrentEvent.Value());
  }
  co_await WhenMenuAndPageShown(/*initialize=*/true);
  _links->TryProcessDeepLink();
  if (_launchSourceHelper->ShowModesOnStart) {
    // Cleared before the wait, so the request is served once and a later Show does not open the
    // modes again.
    _launchSourceHelper->ShowModesOnStart = false;
    co_await ShowModes(OpeningTabSource::Tabbar);
  }
  OnScreenShown();
}

// Plays the menu's and the page's animations side by side and finishes when both are done. The
// menu jumps straight into place until MainMenuShowed is set, which OnScreenShown does at its end,
// so later shows slide it in. Without a current page the menu comes in alone.
Task<> UIMainScreen::WhenMenuAndPageShown(bool initialize) {
  std::vector<Task<>> shows{_bottomMenu->PlayShowAnimation(!_launchSourceHelper->MainMenuShowed)};
  if (UIMainScreenPage* page = CurrentPage()) shows.push_back(page->PlayShowAnimation(initialize));
  co_await WhenAll(std::move(shows));
}

// Adds to the subscriptions without clearing earlier ones, so a second call without OnDestroy in
// between would handle each event twice.
void UIMainScreen::OnScreenShown() {
  _disposables +=
      _pageNavigator.PageChanged().Subscribe([this](MainScreenPageType type) { OnNavigatorPageChanged(type); });
  _disposables +=
      _pageNavigator.IsAnimating().Subscribe([this](bool isAnimating) { OnNavigatorAnimated(isAnimating); });
  _disposables += _bottomMenu->ItemClicked().Subscribe([this](MainScreenPageType type) { OnMenuItemClicked(type); });
  UIMainScreenPage* page = CurrentPage();
  // NavigatorInput divides by this scale when it tells a swipe from a slow release.
  if (page) _swipeInput->SetScale(page->RootCanvas().ScaleFactor());
  _disposables += _swipeInput->OnPositionChanged().Subscribe([this](Vec2 delta) { _pageNavigator.Scroll(delta); });
  _disposables +=
      _swipeInput->OnSwiped().Subscribe([this](Vec2 delta) { _pageNavigator.ScrollToPageByDirection(delta); });
  _disposables += _swipeInput->OnPointerUp().Subscribe([this] { _pageNavigator.ScrollToNearestPage(); });
  if (page) {
    // A page reached before the wiring, by a link or the modes at start, gets its back key all the same.
    OnNavigatorPageChanged(page->PageType());
    page->SetInteractable(true);
    page->OnShowed();
  }
  _launchSourceHelper->MainMenuShowed = true;
}

// Runs as soon as the navigator picks a new page, while the row may still be moving. The menu
// selection is driven from here, so swipes, taps and links all end up marking the right item.
void UIMainScreen::OnNavigatorPageChanged(MainScreenPageType pageType) {
  if (_hotSession) _hotSession->SetScreenParam(ScreenParamOf(pageType));
  _bottomMenu->SelectItem(pageType);
  if (pageType == MainScreenPageType::Home) {
    // On Home the back key is no longer caught, but the block stays until the row has come to
    // rest, and OnNavigatorAnimated lifts it then.
    _navigationStackDisposable = {};
  } else {
    // Both guards keep a move between two pages other than Home from blocking or subscribing a
    // second time: going from Settings to Areas keeps what Settings took.
    if (!_backBlockerDisposable) _backBlockerDisposable = _navigationStack->Block();
    if (!_navigationStackDisposable) {
      _navigationStackDisposable = _navigationStack->Subscribe([this] {
        // One back press is enough. The subscription is dropped first, and the next page other
        // than Home takes a new one.
        _navigationStackDisposable = {};
        if (CurrentPage() && CurrentPage()->PageType() != MainScreenPageType::Home)
          NavigateToPage(MainScreenPageType::Home).Forget();
      });
    }
  }
  // The exclusions belong to the current page, so they are replaced with each page change.
  if (UIMainScreenPage* page = CurrentPage()) _swipeInput->SetDisabledDragObjects(page->DisabledDrag());
}

void UIMainScreen::OnNavigatorAnimated(bool isAnimating) {
  // Also a drag that settles back on its page ends the tutorial's step.
  if (isAnimating && _tutorial) _tutorial->Reset();
  // The block is released at rest on Home and not at the page change, so a back press during the
  // slide home does not reach the rest of the stack.
  if (!isAnimating && CurrentPage() && CurrentPage()->PageType() == MainScreenPageType::Home)
    _backBlockerDisposable = {};
}

// The tap does not mark the item itself; the navigator's page change does that through SelectItem.
// A tap while the menu is off is dropped before the click sound, so it stays silent.
void UIMainScreen::OnMenuItemClicked(MainScreenPageType pageType) {
  if (!_bottomMenu->IsInteractable()) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  NavigateToPage(pageType).Forget();
}

// With setInteractable false, swipes and menu are left as they are after the animation, and the
// caller has to turn them on later.
Task<> UIMainScreen::ShowCurrentPage(bool setInteractable) {
  co_await WhenMenuAndPageShown(/*initialize=*/false);
  if (!setInteractable) co_return;
  SetInteractable(true);
  // A swipe since may have moved the row on: the navigator gives a page its taps once the row is at rest on it.
  if (UIMainScreenPage* page = CurrentPage(); page && !_pageNavigator.IsAnimating().Value())
    page->SetInteractable(true);
}

// Input goes off before the animation starts, so no tap or swipe can change the page while it is
// leaving. The instant path hides both parts without a wait.
Task<> UIMainScreen::HideCurrentPage(bool instantly) {
  SetInteractable(false);
  UIMainScreenPage* page = CurrentPage();
  if (instantly) {
    if (page) page->Hide();
    _bottomMenu->Hide();
    co_return;
  }
  std::vector<Task<>> hides{_bottomMenu->PlayHideAnimation()};
  if (page) hides.push_back(page->PlayHideAnimation());
  co_await WhenAll(std::move(hides));
}

// Returns the row to the initial page in the current skin. It leaves the menu at its hidden
// position, since Setup puts it there, so ShowCurrentPage must follow to bring it back.
Task<> UIMainScreen::ReplacePages() {
  const MainScreenPageSkinType skin = GetCurrentSkinType();
  _pageNavigator.RemovePages();
  // Gives the removed pages a frame to go before the new ones are loaded into the same container.
  co_await DelayFrames(1);
  // Asked again on every replacement, because the player's level or collections may have opened a
  // page since the last load.
  const std::vector<MainScreenPageType> excluded = GetDisabledMainScreenPages();
  std::vector<UIMainScreenPage*> pages = co_await _pageLoader->LoadPages(_pagesContainer, skin, excluded, true);
  const std::vector<MainScreenPageType> hidden = WithoutPage(excluded, pages);
  _pageNavigator.SetupPages(std::move(pages), InitialPageType);
  _bottomMenu->Setup(skin, InitialPageType, hidden);
}

// On the areas page the tab is switched in place, as NavigateTo does nothing for the current page.
// From elsewhere the tab is set beforehand, so the page already has it when the row arrives. If
// there is no areas page, or it has no tabs, the tab step is skipped.
Task<> UIMainScreen::ShowModes(OpeningTabSource source) {
  auto* areas = dynamic_cast<IAreasTabsPage*>(GetPage(MainScreenPageType::Areas));
  if (areas && CurrentPage() && CurrentPage()->PageType() == MainScreenPageType::Areas)
    co_return co_await areas->ShowTab(AreasTabType::Modes, source, /*scrollToTopOnce=*/false);
  if (areas) areas->SetInitialTab(AreasTabType::Modes, source, /*scrollToTopOnce=*/false);
  // Show may call this before page changes are wired, so the menu item is marked by hand. Once
  // they are wired, the second SelectItem for the same type returns at once.
  _bottomMenu->SelectItem(MainScreenPageType::Areas);
  co_await _pageNavigator.NavigateTo(MainScreenPageType::Areas);
}

UIMainScreenMenuItem* UIMainScreen::GetMenuItemByType(MainScreenPageType type) const {
  return _bottomMenu->GetItemByType(type);
}

void UIMainScreen::SetInteractable(bool isInteractable) {
  _swipeInput->SetInteractable(isInteractable);
  _bottomMenu->SetInteractable(isInteractable);
}

void UIMainScreen::SetMenuDimmed(bool dimmed) { _bottomMenu->SetDimmed(dimmed); }

// A non-empty event id decides alone, even with space mode on; the mode is looked at when the id
// is empty.
Core::SoundKey UIMainScreen::ThemeMusicOf(const std::string& eventId) const {
  if (!eventId.empty()) return _eventSounds->GetMetaMusicKey(eventId);
  if (_spaceLeagueProgress->IsSpaceModeOn.Value()) return AmbientMusicCategory::MetaSpace;
  return AmbientMusicCategory::Meta;
}

// The id is taken by value so that the coroutine owns its text for as long as it waits.
Task<> UIMainScreen::PlayThemeMusicAsync(std::string eventId) { co_await _audio->PlaySound(ThemeMusicOf(eventId)); }

// The key is worked out anew at this call. With an empty id, a change of space mode since the
// start gives a different key from the one that is playing, so stop the theme before the mode
// changes.
Task<> UIMainScreen::StopThemeMusicAsync(std::string eventId) { co_await _audio->StopSound(ThemeMusicOf(eventId)); }

// Subscriptions go first, so nothing the navigator reports while clearing can reach the menu or
// the navigation stack.
void UIMainScreen::OnDestroy() {
  _disposables.Clear();
  _navigationStackDisposable = {};
  _backBlockerDisposable = {};
  _pageNavigator.Clear();
}

}  // namespace Kelvane::Zovavod
