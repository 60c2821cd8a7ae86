#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "libs/utilities/layout/font_sizes.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class CommonProfile;
class ILocalizer;
class IPlatformNavigationStack;
class LevelProviderService;
class NetworkService;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AreasContentController;
class AreasEventsStateService;
class ContentController;
class EventsContentController;
class LocationsConfigProvider;
class LocationsManager;
class MetaAssetsUpdater;
class MetaLocationsData;
class MetaLocationsSwitcher;
class MetaModuleToken;
class MetaProgress;
class PopupsController;
class PurchasesRewardClaimer;
class SpaceLeagueProgress;
class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;
class TipsTagProvider;
class TutorialController;
class UIMainScreenMenuItem;
struct AreasTabsProvider;

/// What a tab's content gets from its page: the page's own services, and its interactable flag.
class IAreasPage {
 public:
  virtual ~IAreasPage() = default;

  virtual MetaModuleToken& Token() const = 0;
  virtual Core::CommonProfile& CommonProfile() const = 0;
  virtual Zovavod::MetaProgress& MetaProgress() const = 0;
  virtual TimeLimitedEventsProgress& EventsProgress() const = 0;
  virtual Zovavod::SpaceLeagueProgress& SpaceLeagueProgress() const = 0;
  virtual TimeLimitedEventsConfig& EventsConfig() const = 0;
  virtual Core::LevelProviderService& LevelProviderService() const = 0;
  virtual LocationsConfigProvider& ConfigProvider() const = 0;
  virtual Core::IPlatformNavigationStack& NavigationStack() const = 0;
  virtual MetaLocationsSwitcher& LocationsSwitcher() const = 0;
  virtual Zovavod::TutorialController* TutorialController() const = 0;
  virtual Zovavod::LocationsManager& LocationsManager() const = 0;
  virtual Core::AnalyticsService& AnalyticsService() const = 0;
  virtual MetaLocationsData& LocationsData() const = 0;
  virtual Zovavod::MetaAssetsUpdater& MetaAssetsUpdater() const = 0;
  virtual Core::AudioService& AudioService() const = 0;
  virtual IMainScreen& MainScreen() const = 0;
  virtual Core::ILocalizer& Localizer() const = 0;
  virtual Zovavod::TipsTagProvider& TipsTagProvider() const = 0;
  /// Cancelled when the page goes.
  virtual Kelvane::CancellationToken CancellationToken() const = 0;
  virtual DisposableSet& Disposables() = 0;
  virtual Core::NetworkService& NetworkService() const = 0;
  virtual Core::Wallet& Wallet() const = 0;
  virtual void SetInteractable(bool isInteractable) = 0;
  virtual bool IsInteractable() const = 0;
};

/// One tab of the areas page's bar: its two looks, its title and its badge.
class AreasPageTabItem final : public Component {
 public:
  static void Describe(Type<AreasPageTabItem>& type);

  Button* GetButton() const { return _button.Get(); }
  void SetTitle(const Core::ILocalizer& localizer);
  void SetActive(bool isActive);
  void ShowNotificationIcon();
  void HideNotificationIcon();

 private:
  Ref<Node> _active;
  Ref<Node> _inActive;
  Ref<Button> _button;
  std::vector<Ref<Text>> _titles;
  std::string _titleKey = "area.tab.title.zovavod";
  Ref<Node> _notificationIcon;
};

/// The areas page: the regular areas and the event modes, two tabs over one list area. It chooses the tab to open,
/// scrolls to the current area, logs each opening, and unlocks a mode that a payout has just granted.
class UIBaseAreasPage : public UIPurchasableScreenPage, public IAreasPage, public IAreasTabsPage {
 public:
  static void Describe(Type<UIBaseAreasPage>& type);
  void Construct(Core::ILocalizer& localizer, Core::CommonProfile& commonProfile, Zovavod::MetaProgress& metaProgress,
                 LocationsConfigProvider& configProvider, Zovavod::LocationsManager& locationsManager,
                 MetaLocationsSwitcher& locationsSwitcher, MetaLocationsData& locationsData,
                 Core::AudioService& audioService, Zovavod::SpaceLeagueProgress& spaceLeagueProgress,
                 Core::AnalyticsService& analyticsService, Core::IPlatformNavigationStack& navigationStack,
                 MetaModuleToken& token, Zovavod::TipsTagProvider& tipsTagProvider,
                 Core::LevelProviderService& levelProviderService, Core::NetworkService& networkService,
                 Core::Wallet& wallet, AreasTabsProvider& areasTabsProvider, AreasEventsStateService& areasEventsState,
                 Zovavod::MetaAssetsUpdater& metaAssetsUpdater, TimeLimitedEventsConfig& eventsConfig,
                 TimeLimitedEventsProgress& eventsProgress, PurchasesRewardClaimer& rewardClaimer,
                 PopupsController& popups, Zovavod::TutorialController* tutorialController);

  MainScreenPageType PageType() const override { return MainScreenPageType::Areas; }
  Task<> Initialize() override;
  void DeInitialize() override;
  void Show(bool isTransient) override;
  void Hide() override;
  void OnNavigated() override;
  void SetInteractable(bool isInteractable) override { UIMainScreenPage::SetInteractable(isInteractable); }
  bool IsInteractable() const override { return UIMainScreenPage::IsInteractable(); }

  void SetInitialTab(AreasTabType tab, OpeningTabSource source, bool scrollToTopOnce) override;
  Task<> ShowTab(AreasTabType type, OpeningTabSource source, bool scrollToTopOnce) override;
  void ChangeTab(AreasTabType type, OpeningTabSource source);
  AreasTabType CurrentTab() const;
  /// The tab that a first show picks by itself.
  static AreasTabType AutoTab(int passedCommonLevels, int modeTabOpenLevel);

  EventsContentController* EventsContent() const { return _tleContent.Get(); }
  AreasContentController* AreasContent() const { return _areasContent.Get(); }
  /// Lets the reward claimer go on; the hold was taken when a payout granted a mode.
  void UnpauseClaiming() { _claimPause.Dispose(); }
  void KeepClaimPause(Disposable pause) override { _claimPause = std::move(pause); }

  MetaModuleToken& Token() const override { return *_token; }
  Core::CommonProfile& CommonProfile() const override { return *_commonProfile; }
  Zovavod::MetaProgress& MetaProgress() const override { return *_metaProgress; }
  TimeLimitedEventsProgress& EventsProgress() const override { return *_eventsProgress; }
  Zovavod::SpaceLeagueProgress& SpaceLeagueProgress() const override { return *_spaceLeagueProgress; }
  TimeLimitedEventsConfig& EventsConfig() const override { return *_eventsConfig; }
  Core::LevelProviderService& LevelProviderService() const override { return *_levelProviderService; }
  LocationsConfigProvider& ConfigProvider() const override { return *_configProvider; }
  Core::IPlatformNavigationStack& NavigationStack() const override { return *_navigationStack; }
  MetaLocationsSwitcher& LocationsSwitcher() const override { return *_locationsSwitcher; }
  Zovavod::TutorialController* TutorialController() const override { return _tutorialController; }
  Zovavod::LocationsManager& LocationsManager() const override { return *_locationsManager; }
  Core::AnalyticsService& AnalyticsService() const override { return *_analyticsService; }
  MetaLocationsData& LocationsData() const override { return *_locationsData; }
  Zovavod::MetaAssetsUpdater& MetaAssetsUpdater() const override { return *_metaAssetsUpdater; }
  Core::AudioService& AudioService() const override { return *_audioService; }
  IMainScreen& MainScreen() const override { return UIRewardTargetablePage::MainScreen(); }
  Core::ILocalizer& Localizer() const override { return *_localizer; }
  Zovavod::TipsTagProvider& TipsTagProvider() const override { return *_tipsTagProvider; }
  Kelvane::CancellationToken CancellationToken() const override { return _lifetime.Token(); }
  DisposableSet& Disposables() override { return _disposables; }
  Core::NetworkService& NetworkService() const override { return *_networkService; }
  Core::Wallet& Wallet() const override { return *_wallet; }

 protected:
  /// Each skin's badge on the bottom menu's Areas item: shown while modes wait to be seen, and hidden at none unless
  /// the skin keeps it for something else.
  void SubscribeBadge(bool hideWhenNone);
  /// The badges of new areas: on the bottom menu's Areas item and on the areas tab.
  void ShowNewAreasBadge();
  /// Hides the menu item's badge of new areas once no mode waits to be seen either.
  void HideNewAreasBadge();
  virtual void ScrollToItem();
  Task<> ScrollToItemIndex(int index);
  void TryGetTimeLimitedEvent(const Core::PurchaseInfo& info, OpeningTabSource source) override;
  void ShowEventsPage(OpeningTabSource source) override;

 private:
  /// Shows the tab's content as opened from the source: a mode that a purchase granted is unlocked as bought.
  void SetTab(AreasTabType type, OpeningTabSource source, bool scrollToTopOnce);
  void HideContent(AreasTabType type);
  ContentController& GetContent(AreasTabType type) const;
  void OnAreasButtonClick();
  void OnEventButtonClick();
  void SendPageOpenedEvent(AreasTabType tab, OpeningTabSource source);
  LevelMode GetLevelMode() const;
  void HideNotificationIcon();
  Task<> CompleteGrantedModes(EventUnlockType unlockType);

  Ref<AreasContentController> _areasContent;
  Ref<EventsContentController> _tleContent;
  Ref<AreasPageTabItem> _areasTab;
  Ref<AreasPageTabItem> _tleTab;
  /// Gives the tabs' titles one size at each show.
  Ref<Utilities::RichTextCoordinatedSizeFitter> _tabsTextFitter;

  Core::ILocalizer* _localizer = nullptr;
  Core::CommonProfile* _commonProfile = nullptr;
  Zovavod::MetaProgress* _metaProgress = nullptr;
  LocationsConfigProvider* _configProvider = nullptr;
  Zovavod::LocationsManager* _locationsManager = nullptr;
  MetaLocationsSwitcher* _locationsSwitcher = nullptr;
  MetaLocationsData* _locationsData = nullptr;
  Core::AudioService* _audioService = nullptr;
  Zovavod::SpaceLeagueProgress* _spaceLeagueProgress = nullptr;
  Core::AnalyticsService* _analyticsService = nullptr;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  MetaModuleToken* _token = nullptr;
  Zovavod::TipsTagProvider* _tipsTagProvider = nullptr;
  Core::LevelProviderService* _levelProviderService = nullptr;
  Core::NetworkService* _networkService = nullptr;
  Core::Wallet* _wallet = nullptr;
  AreasTabsProvider* _areasTabsProvider = nullptr;
  AreasEventsStateService* _areasEventsState = nullptr;
  Zovavod::MetaAssetsUpdater* _metaAssetsUpdater = nullptr;
  TimeLimitedEventsConfig* _eventsConfig = nullptr;
  TimeLimitedEventsProgress* _eventsProgress = nullptr;
  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  PopupsController* _popups = nullptr;
  Zovavod::TutorialController* _tutorialController = nullptr;

  OpeningTabSource _openingTabSource = OpeningTabSource::Tabbar;
  bool _scrollToTopOnce = false;
  UIMainScreenMenuItem* _areasMenuItem = nullptr;
  Disposable _eventsDisposable;
  Disposable _claimPause;
  CancellationSource _lifetime;
};

class UIRegularAreasPage final : public UIBaseAreasPage {
 public:
  static void Describe(Type<UIRegularAreasPage>& type) { type.Bases<UIBaseAreasPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
  Task<> Initialize() override;
};

/// The space league's areas page. Its areas tab opens at the top, where the way back to the farm's new areas is,
/// and its badge also tells of areas that came while the player was in space.
class UISpaceAreasPage final : public UIBaseAreasPage {
 public:
  static void Describe(Type<UISpaceAreasPage>& type) { type.Bases<UIBaseAreasPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::SpaceLeague; }
  Task<> Initialize() override;
  void Show(bool isTransient) override;

 protected:
  void ScrollToItem() override;
};

class UITimeLimitedEventsAreasPage final : public UIBaseAreasPage {
 public:
  static void Describe(Type<UITimeLimitedEventsAreasPage>& type) { type.Bases<UIBaseAreasPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::TimeLimitedEvent; }
  Task<> Initialize() override;
};

}  // namespace Kelvane::Zovavod
