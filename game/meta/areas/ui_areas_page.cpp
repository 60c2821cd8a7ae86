/*
 * Runs the areas page: two tabs, one for areas and one for event modes, each backed by its own
 * content controller. A tab request, a click or a show of the page ends in SetTab, which swaps the
 * contents, records the current tab and starts the scroll. The tabs provider holds the state that
 * outlives one call: InitialTab is a request for the next Show, CurrentTab is what the other
 * methods read. Beside this, the page drives the badge on the bottom menu from the set of changed
 * modes, and holds back reward claiming while a purchased mode is being unlocked. Construct has to
 * come before Initialize, as the services are used without null checks.
 */
#include "game/meta/areas/ui_areas_page.hpp"

#include <stdexcept>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/areas/areas_content_controller.hpp"
#include "game/meta/areas/areas_events_state_service.hpp"
#include "game/meta/areas/areas_tabs_provider.hpp"
#include "game/meta/areas/events_content_controller.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void AreasPageTabItem::Describe(Type<AreasPageTabItem>& type) {
  type.Bases<Component>();
  type.Field("_active", &AreasPageTabItem::_active);
  type.Field("_inActive", &AreasPageTabItem::_inActive);
  type.Field("_button", &AreasPageTabItem::_button);
  type.Field("_titles", &AreasPageTabItem::_titles);
  type.Field("_titleKey", &AreasPageTabItem::_titleKey);
  type.Field("_notificationIcon", &AreasPageTabItem::_notificationIcon);
}

// Translates once and gives all labels the same text; empty references in the list are skipped.
void AreasPageTabItem::SetTitle(const Core::ILocalizer& localizer) {
  const std::string title = localizer.Translate(_titleKey);
  for (const Ref<Text>& label : _titles)
    if (label) label->SetText(title);
}

// The two looks are switched in opposite directions, so that one is visible at a time; either node
// may be absent.
void AreasPageTabItem::SetActive(bool isActive) {
  if (_active) _active->SetActive(isActive);
  if (_inActive) _inActive->SetActive(!isActive);
}

void AreasPageTabItem::ShowNotificationIcon() {
  if (_notificationIcon) _notificationIcon->SetActive(true);
}

void AreasPageTabItem::HideNotificationIcon() {
  if (_notificationIcon) _notificationIcon->SetActive(false);
}

void UIBaseAreasPage::Describe(Type<UIBaseAreasPage>& type) {
  type.Bases<UIPurchasableScreenPage>();
  type.Field("_areasContent", &UIBaseAreasPage::_areasContent);
  type.Field("_tleContent", &UIBaseAreasPage::_tleContent);
  type.Field("_areasTab", &UIBaseAreasPage::_areasTab);
  type.Field("_tleTab", &UIBaseAreasPage::_tleTab);
  type.Field("_tabsTextFitter", &UIBaseAreasPage::_tabsTextFitter);
}

// Keeps plain pointers and owns none of the services, so they must outlive the page. The tutorial
// controller is the one that may be null.
void UIBaseAreasPage::Construct(
    Core::ILocalizer& localizer, Core::CommonProfile& commonProfile, Zovavod::MetaProgress& metaProgress,
    LocationsConfigProvider& configProvider, Zovavod::LocationsManager& locationsManager,
    MetaLocationsSwitcher& locationsSwitcher, MetaLocationsData& locationsData, Core::AudioService& audioService,
    Zovavod::SpaceLeagueProgress& spaceLeagueProgress, Core::AnalyticsService& analyticsService,
    Core::IPlatformNavigationStack& navigationStack, MetaModuleToken& token, Zovavod::TipsTagProvider& tipsTagProvider,
    Core::LevelProviderService& levelProviderService, Core::NetworkService& networkService, Core::Wallet& wallet,
    AreasTabsProvider& areasTabsProvider, AreasEventsStateService& areasEventsState,
    Zovavod::MetaAssetsUpdater& metaAssetsUpdater, TimeLimitedEventsConfig& eventsConfig,
    TimeLimitedEventsProgress& eventsProgress, PurchasesRewardClaimer& rewardClaimer, PopupsController& popups,
    Zovavod::TutorialController* tutorialController) {
  _localizer = &localizer;
  _commonProfile = &commonProfile;
  _metaProgress = &metaProgress;
  _configProvider = &configProvider;
  _locationsManager = &locationsManager;
  _locationsSwitcher = &locationsSwitcher;
  _locationsData = &locationsData;
  _audioService = &audioService;
  _spaceLeagueProgress = &spaceLeagueProgress;
  _analyticsService = &analyticsService;
  _navigationStack = &navigationStack;
  _token = &token;
  _tipsTagProvider = &tipsTagProvider;
  _levelProviderService = &levelProviderService;
  _networkService = &networkService;
  _wallet = &wallet;
  _areasTabsProvider = &areasTabsProvider;
  _areasEventsState = &areasEventsState;
  _metaAssetsUpdater = &metaAssetsUpdater;
  _eventsConfig = &eventsConfig;
  _eventsProgress = &eventsProgress;
  _rewardClaimer = &rewardClaimer;
  _popups = &popups;
  _tutorialController = tutorialController;
}

void UIBaseAreasPage::SubscribeBadge(bool hideWhenNone) {
  const auto onCount = [this, hideWhenNone](int count) {
    if (count == 0) {
      // A skin that also uses the badge for new areas passes false, so a count of 0 leaves the
      // badge as it is.
      if (!hideWhenNone) return;
      // The menu item is looked up on first need and cached, because HideNewAreasBadge clears the
      // cache.
      if (!_areasMenuItem) _areasMenuItem = MainScreen().GetMenuItemByType(MainScreenPageType::Areas);
      HideNotificationIcon();
      return;
    }
    if (!_areasMenuItem) _areasMenuItem = MainScreen().GetMenuItemByType(MainScreenPageType::Areas);
    if (_areasMenuItem) _areasMenuItem->ShowNotificationIcon();
    // Each nonzero count starts a new subscription, so the former one is dropped first; otherwise
    // handlers would pile up as the count moves from 1 to 2 to 3.
    _eventsDisposable.Dispose();
    if (!_tleContent) return;
    // The badge goes out when the events content reports that all new modes were viewed. This
    // works once, and the next nonzero count subscribes again.
    _eventsDisposable = _tleContent->AllNewEventsViewed().Subscribe([this] {
      _eventsDisposable.Dispose();
      HideNotificationIcon();
    });
  };
  _disposables += _areasEventsState->ChangedIds().OnCountChanged().Subscribe(onCount);
  // Covers the modes that had already changed before the page subscribed.
  onCount(_areasEventsState->ChangedIds().Count());
}

// Caching the menu item here also marks that there is a badge for HideNewAreasBadge to take down.
void UIBaseAreasPage::ShowNewAreasBadge() {
  if (!_areasMenuItem) _areasMenuItem = MainScreen().GetMenuItemByType(MainScreenPageType::Areas);
  if (_areasMenuItem) _areasMenuItem->ShowNotificationIcon();
  if (_areasTab) _areasTab->ShowNotificationIcon();
}

void UIBaseAreasPage::HideNewAreasBadge() {
  // New areas and changed modes share the menu item's badge, so it stays while any changed mode is
  // left. Without a cached item there is nothing to hide.
  if (!_areasMenuItem || _areasEventsState->ChangedIds().Count() > 0) return;
  _areasMenuItem->HideNotificationIcon();
  // A second call now returns early, and the next badge looks the item up again.
  _areasMenuItem = nullptr;
}

Task<> UIRegularAreasPage::Initialize() {
  // Done before the base initialization is awaited, so the badge does not have to wait for it.
  SubscribeBadge(/*hideWhenNone=*/true);
  co_await UIBaseAreasPage::Initialize();
}

Task<> UITimeLimitedEventsAreasPage::Initialize() {
  SubscribeBadge(/*hideWhenNone=*/true);
  co_await UIBaseAreasPage::Initialize();
}

Task<> UISpaceAreasPage::Initialize() {
  if (ConfigProvider().IsNewLocationsExists()) ShowNewAreasBadge();
  // False keeps a count of 0 from wiping the new areas badge that the line above may have set.
  SubscribeBadge(/*hideWhenNone=*/false);
  co_await UIBaseAreasPage::Initialize();
}

void UISpaceAreasPage::Show(bool isTransient) {
  UIBaseAreasPage::Show(isTransient);
  // The player has now seen the page, so the news of new areas is spent.
  if (ConfigProvider().IsNewLocationsExists()) HideNewAreasBadge();
}

// Replaces the base calculation with the first item. SetTab calls it for either tab, so in this
// skin the modes also start at the top.
void UISpaceAreasPage::ScrollToItem() { ScrollToItemIndex(0).Forget(); }

// The base is awaited before the page touches its own parts. Tabs and contents are optional
// references, so a layout may leave some out.
Task<> UIBaseAreasPage::Initialize() {
  co_await UIPurchasableScreenPage::Initialize();
  if (_areasTab && _areasTab->GetButton())
    _disposables += _areasTab->GetButton()->OnClick().Subscribe([this] { OnAreasButtonClick(); });
  if (_tleTab && _tleTab->GetButton())
    _disposables += _tleTab->GetButton()->OnClick().Subscribe([this] { OnEventButtonClick(); });
  if (_areasTab) _areasTab->SetTitle(*_localizer);
  if (_tleTab) _tleTab->SetTitle(*_localizer);
  // The contents get the page itself and reach the services through it.
  if (_areasContent) _areasContent->Initialize(*this);
  if (_tleContent) _tleContent->Initialize(*this);
  SetHomeItemRewardsTarget();
}

// Ends the page's own work first: the badge subscription, the hold on reward claiming, which would
// otherwise outlast the page, and the tasks tied to its cancellation token. The contents follow,
// and the base goes last.
void UIBaseAreasPage::DeInitialize() {
  _eventsDisposable.Dispose();
  _claimPause.Dispose();
  _lifetime.Cancel();
  if (_areasContent) _areasContent->DeInitialize();
  if (_tleContent) _tleContent->DeInitialize();
  UIPurchasableScreenPage::DeInitialize();
}

// Adding 1 turns passed levels into the next level to play. With the modes opening at level 10, 9
// passed levels give Modes and 8 give Areas.
AreasTabType UIBaseAreasPage::AutoTab(int passedCommonLevels, int modeTabOpenLevel) {
  return passedCommonLevels + 1 >= modeTabOpenLevel ? AreasTabType::Modes : AreasTabType::Areas;
}

AreasTabType UIBaseAreasPage::CurrentTab() const { return _areasTabsProvider->CurrentTab; }

void UIBaseAreasPage::Show(bool isTransient) {
  UIPurchasableScreenPage::Show(isTransient);
  if (_tabsTextFitter) _tabsTextFitter->CoordinateSizes().Forget();
  AreasTabType tab = _areasTabsProvider->InitialTab;
  // Default means that nobody asked for a tab, so the page returns to the one used last.
  if (tab == AreasTabType::Default) tab = _areasTabsProvider->CurrentTab;
  // Auto can come from the request or from the current tab, so it is resolved after both have been
  // read.
  if (tab == AreasTabType::Auto)
    tab = AutoTab(PassedLevelsOf(*_commonProfile, Core::DefaultLevelsName::Common), _eventsConfig->ModeTabOpenLevel);
  SetTab(tab, _openingTabSource, _scrollToTopOnce);
  // The request and its scroll flag serve one show. The opening source is left alone here, because
  // OnNavigated still reads it for analytics and resets it.
  _areasTabsProvider->InitialTab = AreasTabType::Default;
  _scrollToTopOnce = false;
}

void UIBaseAreasPage::Hide() {
  // GetContent throws for values such as Default and Auto, so the current tab is checked before it
  // is used.
  if (_areasTabsProvider->CurrentTab == AreasTabType::Areas || _areasTabsProvider->CurrentTab == AreasTabType::Modes)
    GetContent(_areasTabsProvider->CurrentTab).Hide();
  UIPurchasableScreenPage::Hide();
}

// Changes nothing on screen: the tab and the scroll flag wait for the next Show, and the source is
// also kept for the event that OnNavigated logs.
void UIBaseAreasPage::SetInitialTab(AreasTabType tab, OpeningTabSource source, bool scrollToTopOnce) {
  _areasTabsProvider->InitialTab = tab;
  _openingTabSource = source;
  _scrollToTopOnce = scrollToTopOnce;
}

// Asking for the tab that is already open logs nothing and at most scrolls it to the top. A real
// switch waits one frame, then logs and changes the tab.
Task<> UIBaseAreasPage::ShowTab(AreasTabType type, OpeningTabSource source, bool scrollToTopOnce) {
  if (_areasTabsProvider->CurrentTab != type) {
    co_await NextFrame();
    SendPageOpenedEvent(type, source);
    SetTab(type, source, scrollToTopOnce);
  } else if (scrollToTopOnce) {
    ScrollToItemIndex(0).Forget();
  }
}

// Switches at once and does not compare with the current tab, so unlike ShowTab it logs and shows
// again even if the tab is already open.
void UIBaseAreasPage::ChangeTab(AreasTabType type, OpeningTabSource source) {
  SendPageOpenedEvent(type, source);
  SetTab(type, source, false);
}

void UIBaseAreasPage::SetTab(AreasTabType type, OpeningTabSource source, bool scrollToTopOnce) {
  // Taken first because it throws for a tab without content; at this point nothing has been hidden
  // or recorded yet.
  ContentController& content = GetContent(type);
  HideContent(type);
  if (_areasTab) _areasTab->SetActive(type == AreasTabType::Areas);
  if (_tleTab) _tleTab->SetActive(type == AreasTabType::Modes);
  // Must be set before the scroll below, which finds its content through the current tab.
  _areasTabsProvider->CurrentTab = type;
  // The showing is started but not awaited, so the rest of the switch goes on without waiting for
  // it to finish.
  content.Show(source).Forget();
  if (scrollToTopOnce)
    ScrollToItemIndex(0).Forget();
  else
    ScrollToItem();
}

// Hides the opposite content and leaves the given tab's own alone.
void UIBaseAreasPage::HideContent(AreasTabType type) {
  if (type == AreasTabType::Areas && _tleContent) _tleContent->Hide();
  if (type == AreasTabType::Modes && _areasContent) _areasContent->Hide();
}

// Throws for Default and Auto, and also for a real tab whose content reference is empty, so
// callers get a usable reference or an exception.
ContentController& UIBaseAreasPage::GetContent(AreasTabType type) const {
  if (type == AreasTabType::Areas && _areasContent) return *_areasContent;
  if (type == AreasTabType::Modes && _tleContent) return *_tleContent;
  throw std::out_of_range("type");
}

void UIBaseAreasPage::ScrollToItem() {
  const ContentController& content = GetContent(_areasTabsProvider->CurrentTab);
  // The list runs from the highest location down, so the index counts from the end: with 12
  // records, location 12 gives index 0 and location 3 gives index 9.
  const int index = static_cast<int>(content.Data.size()) - _locationsManager->GetCurrentLocationNumber();
  ScrollToItemIndex(index).Forget();
}

Task<> UIBaseAreasPage::ScrollToItemIndex(int index) {
  co_await GetContent(_areasTabsProvider->CurrentTab).ScrollToItemIndex(index);
}

// The tab is passed to the event explicitly, so logging can come before the switch. A click on the
// open tab is logged and shown again as well.
void UIBaseAreasPage::OnAreasButtonClick() {
  SendPageOpenedEvent(AreasTabType::Areas, OpeningTabSource::Tabbar);
  _audioService->PlaySound(UiSounds::Click).Forget();
  SetTab(AreasTabType::Areas, OpeningTabSource::Tabbar, false);
}

void UIBaseAreasPage::OnEventButtonClick() {
  SendPageOpenedEvent(AreasTabType::Modes, OpeningTabSource::Tabbar);
  _audioService->PlaySound(UiSounds::Click).Forget();
  SetTab(AreasTabType::Modes, OpeningTabSource::Tabbar, false);
}

void UIBaseAreasPage::OnNavigated() {
  UIPurchasableScreenPage::OnNavigated();
  // Logs the tab that SetTab recorded, together with the source left by SetInitialTab.
  SendPageOpenedEvent(_areasTabsProvider->CurrentTab, _openingTabSource);
  // Back to the default, so a later visit without a request is not credited to the old source.
  _openingTabSource = OpeningTabSource::Tabbar;
}

LevelMode UIBaseAreasPage::GetLevelMode() const {
  return _spaceLeagueProgress->IsSpaceModeOn.Value() ? LevelMode::Space : LevelMode::Default;
}

// The areas event carries no details, the modes event carries the mode and the source, and other
// tab values log nothing.
void UIBaseAreasPage::SendPageOpenedEvent(AreasTabType tab, OpeningTabSource source) {
  if (tab == AreasTabType::Areas) {
    _analyticsService->LogEvent(AreasOpenedEvent());
  } else if (tab == AreasTabType::Modes) {
    const std::string& current = _eventsProgress->CurrentEvent.Value();
    // With no current event, the mode is named after the level mode, space or default; otherwise
    // the event's id is sent in lower case.
    const std::string mode = current.empty() ? DescriptionOf(GetLevelMode()) : Strings::ToLower(current);
    _analyticsService->LogEvent(TimeLimitedEventModesOpenedEvent(mode, WireNameOf(source)));
  }
}

void UIBaseAreasPage::HideNotificationIcon() {
  if (_areasMenuItem) _areasMenuItem->HideNotificationIcon();
}

void UIBaseAreasPage::TryGetTimeLimitedEvent(const Core::PurchaseInfo& info, OpeningTabSource source) {
  // A purchase may arrive while another page is open; this one then leaves it alone.
  if (MainScreen().CurrentPage() != this) return;
  // Off the modes tab, the base class handles the purchase.
  if (_areasTabsProvider->CurrentTab != AreasTabType::Modes) {
    UIPurchasableScreenPage::TryGetTimeLimitedEvent(info, source);
    return;
  }
  _rewardClaimer->SkipSuccessPopupOnce();
  // Claiming is held before the unlock starts, since that runs a frame later. The hold lasts until
  // UnpauseClaiming or DeInitialize releases it.
  KeepClaimPause(_rewardClaimer->PauseClaiming());
  CompleteGrantedModes(ToUnlockType(source)).Forget();
}

Task<> UIBaseAreasPage::CompleteGrantedModes(EventUnlockType unlockType) {
  co_await NextFrame();
  // The content is checked after the wait, so the state of this frame counts and not that of the
  // purchase.
  if (_tleContent) _tleContent->TryCompletePurchasedItems(unlockType).Forget();
}

// Goes through ShowTab without a scroll request, so nothing happens if the modes are already open.
void UIBaseAreasPage::ShowEventsPage(OpeningTabSource source) { ShowTab(AreasTabType::Modes, source, false).Forget(); }

}  // namespace Kelvane::Zovavod
