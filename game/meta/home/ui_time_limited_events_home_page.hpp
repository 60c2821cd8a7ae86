#pragma once

#include <map>
#include <string>
#include <tuple>

#include "core/marketing/campaign_result.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/meta/home/ui_base_home_page.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class BlurController;
class CommonProfile;
class IPlatformNavigationStack;
class NetworkService;
class PriceList;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class BackToDefaultModeButton;
class IHaptic;
class LastClicksProvider;
class LocationsConfigProvider;
class LocationsManager;
class LocationViewStateInfo;
class PopupsController;
class TasksController;
class TimeLimitedEventsConfig;
class TimeLimitedEventsCurrency;
class TleButton;
class TutorialController;
class HomeStarsPart;
class UIHomeStarsPanel;
struct EventConfigItemData;

/// The home page of an event mode, over the mode's own area: its stars, the button of its next level, the area's
/// tasks paid with its stars, its chest and completion, and the way back to the regular farm. Once the free levels are
/// played and the mode is not held, the offer that unlocks it takes the level button's place.
class UITimeLimitedEventsHomePage final : public UIBaseHomePage {
 public:
  static void Describe(Type<UITimeLimitedEventsHomePage>& type);
  void Construct(LocationsManager& locationsManager, TasksController& tasksController,
                 Core::IPlatformNavigationStack& navigationStack, Core::BlurController& blurController, IHaptic& haptic,
                 LocationViewStateInfo& locationViewStateInfo, PopupsController& popupsController,
                 AppliedRewardsProvider& appliedRewards, LocationsConfigProvider& locationsConfig,
                 Core::AnalyticsService& analytics, TutorialController& tutorial, TimeLimitedEventsConfig& tleConfig,
                 TimeLimitedEventsCurrency& tleCurrency, Core::Wallet& wallet, Core::CommonProfile& commonProfile,
                 Core::NetworkService& network, LastClicksProvider& lastClicks, Core::PriceList& prices,
                 Core::PanelHelper& panels, MetaAudioServiceWrapper& metaAudio);

  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::TimeLimitedEvent; }
  Task<> Initialize() override;
  void DeInitialize() override;
  Task<> PlayShowAnimation(bool initialize) override;
  void ShowSavedProgress() override;

  UIHomeStarsPanel& StarsPanel() const;
  /// The mode's tasks, then whatever the player chose in them.
  Task<> ShowTasksPopup(bool showChest, bool isInstantShow);
  Task<> ShowChestPopup(Vec2 startPosition);
  Task<bool> TryOpenTasksOrLocation();
  /// The offer that unlocks the mode, run at a spot; a payout that grants the mode unlocks it.
  Task<> TryBuyItem(std::string eventId, std::string spot);
  /// The offer that an unaffordable task of the preview opens once the tasks popup has closed: whether bought or not,
  /// the farm takes taps again after it.
  Task<> TryBuyItemFromTasks(std::string eventId);
  Task<> ShowCompleteMode();
  /// Every mode offered at the regular levels played has its area finished; true when none is offered.
  bool IsAllModesCompleted() const;
  void SendExitEvent(EventExitSource source);
  /// Leaves the mode: the farm starts again in the regular game, which asks the campaign of "mode_exit".
  void GoToDefault(EventExitSource exitSource);
  /// The offer or the level button, as the wallet and the mode's played levels say.
  void TryShowBuyButton();
  /// The free levels are played and the mode is not held.
  bool IsPreviewPaywall() const;
  LevelMode GetLevelMode() const;

 protected:
  void OnLevelButtonClick(LevelSource source) override;
  void TryGetTimeLimitedEvent(const Core::PurchaseInfo& info, OpeningTabSource source) override;

 private:
  const std::string& EventId() const;
  const EventConfigItemData& StoredConfigItem() const;
  int PassedEventLevels() const;
  bool IsCurrentModePurchase(const Core::PurchaseInfo& info) const;
  Task<> CompleteBuyItemNextFrame(std::string eventId, EventUnlockType type);
  void CompleteBuyItem(const std::string& eventId, EventUnlockType type);
  Task<Core::CampaignResult> ProcessError(Core::CampaignResult result, std::string spot,
                                          Core::SpotParameters parameters, Disposable* blur);
  Task<> SetupLevelButton();
  Task<> SetupBuyButton();
  void SetupAreaButton();
  HomePageAreaButtonType GetAreaButtonType() const;
  Task<> SetAreaButtonType(HomePageAreaButtonType type);
  std::tuple<int, int, int> GetTasksProgress() const;
  Task<> UpdateAreaButtonProgress(bool instantly);
  void UpdateAreaButtonAvailableTasks();
  Task<> OnLevelButtonClickAsync(LevelSource source);
  Task<> OnAreaButtonClick(HomePageAreaButtonType type);
  Task<> OnStarsPanelClick();
  Task<> OnBuyButtonClick();
  void SubscribeToBackToDefaultButtonEvent();
  Task<> PlayConstruction();
  Task<> PlayAreaButtonProgressSoon();
  Core::SpotParameters TaskCampaignParameters() const;
  void DisposeBlur() { _blurDisposable = {}; }
  void PlayClick();

  Ref<HomePageLevelButton> _buyButton;
  Ref<HomePageAreaButton> _areaButton;
  Ref<TleButton> _tleButton;
  Ref<BackToDefaultModeButton> _backToDefaultButton;
  /// The tasks button's picture, and each mode's own for it.
  Ref<Image> _tasksSign;
  std::map<std::string, std::string> _tasksSigns;

  LocationsManager* _locationsManager = nullptr;
  TasksController* _tasksController = nullptr;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  Core::BlurController* _blurController = nullptr;
  IHaptic* _haptic = nullptr;
  LocationViewStateInfo* _locationViewStateInfo = nullptr;
  PopupsController* _popupsController = nullptr;
  AppliedRewardsProvider* _appliedRewards = nullptr;
  LocationsConfigProvider* _locationsConfig = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  TutorialController* _tutorial = nullptr;
  TimeLimitedEventsConfig* _tleConfig = nullptr;
  TimeLimitedEventsCurrency* _tleCurrency = nullptr;
  Core::Wallet* _wallet = nullptr;
  Core::CommonProfile* _commonProfile = nullptr;
  Core::NetworkService* _network = nullptr;
  LastClicksProvider* _lastClicks = nullptr;
  Core::PriceList* _prices = nullptr;
  Core::PanelHelper* _panels = nullptr;
  MetaAudioServiceWrapper* _metaAudio = nullptr;

  Disposable _blurDisposable;
  Disposable _buyButtonDisposable;
  std::string _tlePrice;
  HomeStarsPart* _stars = nullptr;
};

}  // namespace Kelvane::Zovavod
