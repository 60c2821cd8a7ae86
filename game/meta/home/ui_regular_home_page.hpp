#pragma once

#include <tuple>

#include "game/meta/home/ui_base_home_page.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class BlurController;
class IPlatformNavigationStack;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class BalanceConfig;
class IHaptic;
class LocationsConfigProvider;
class LocationsManager;
class LocationViewStateInfo;
class MetaAnalyticsProgress;
class MetaLocationsSwitcher;
class MetaProgress;
class PopupsController;
class TasksController;
class TutorialController;
class HomeStarsPart;
class ILeaderboardProgress;
class ISpaceLeagueTimer;
class PlayerProgress;
class UIHomeStarsPanel;

/// The home page of the regular game: the area button opens the area's tasks, a bought task is built on the spot,
/// a finished area pays its chest and leads to the next one, and the level button plays on. Once every area is built,
/// the space-league button leads into the space league. Its top bar, the level
/// button's glow and the area behind it are parts of the page.
class UIRegularHomePage final : public UIBaseHomePage {
 public:
  static void Describe(Type<UIRegularHomePage>& type);
  void Construct(MetaLocationsSwitcher& locationsSwitcher, LocationsManager& locationsManager,
                 TasksController& tasksController, MetaProgress& metaProgress, BalanceConfig& balanceConfig,
                 Core::IPlatformNavigationStack& navigationStack, Core::BlurController& blurController, IHaptic& haptic,
                 MetaAnalyticsProgress& analyticsProgress, LocationViewStateInfo& locationViewStateInfo,
                 PopupsController& popupsController, AppliedRewardsProvider& appliedRewards,
                 Core::AnalyticsService& analytics, ISpaceLeagueTimer& spaceLeagueTimer,
                 ILeaderboardProgress& leaderboardProgress, PlayerProgress& playerProgress, Core::PanelHelper& panels,
                 MetaAudioServiceWrapper& metaAudio);

  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
  Task<> Initialize() override;
  Task<> PlayShowAnimation(bool initialize) override;
  void OnShowed() override;
  void ShowSavedProgress() override;

  UIHomeStarsPanel& StarsPanel() const;
  /// The area's tasks, then whatever the player chose in them.
  Task<> ShowTasksPopup(bool showChest, bool isInstantShow);
  /// The chest of the area just completed, from where the tasks popup showed it.
  Task<> ShowChestPopup(Vec2 startPosition);
  /// Whether the level may be played: once every level is passed the areas come first.
  Task<bool> TryOpenTasksOrLocation();
  Task<> TryOpenNewLocation();
  /// Into the space league: the space base shows behind the enter popup, and its Ok turns space mode on, opens the
  /// doors and starts the round. False when the player did not go in.
  Task<bool> ShowGoToSpaceLeaguePopup();

 protected:
  void OnLevelButtonClick(LevelSource source) override;

 private:
  bool CanReopenTasksPopupByLevel() const;
  HomePageAreaButtonType GetAreaButtonType() const;
  /// Completed tasks before the last purchase, now, and in all.
  std::tuple<int, int, int> GetTasksProgress() const;
  Task<> SetupLevelButton(bool showOnStart);
  void SetupAreaButton(bool showOnStart);
  /// The level and area buttons while an area is left to build, else the space-league button alone.
  void SetupButtons();
  void SetupSpaceLeagueButton(bool showOnStart);
  void SwitchToSpaceLeagueButton();
  /// The farm's music gives way to the space league's.
  Task<> PlaySpaceSound();
  Task<> SetAreaButtonType(HomePageAreaButtonType type);
  Task<> UpdateAreaButtonProgress(bool instantly);
  void UpdateAreaButtonAvailableTasks();
  Task<> OnLevelButtonClickAsync(LevelSource source);
  Task<> OnAreaButtonClick(HomePageAreaButtonType type);
  Task<> OnStarsPanelClick();
  /// What a bought task does: the page steps aside while its building goes up, and comes back.
  Task<> PlayConstruction();
  /// The bar moves on a moment after the page is back, and the button glows.
  Task<> PlayAreaButtonProgressSoon();
  Task<> SetNewAreaButtonAndFinishChest();
  Task<> RequestCampaign(std::string spot, Core::SpotParameters parameters = {});
  Core::SpotParameters TaskCampaignParameters() const;
  void DisposeBlur() { _blurDisposable = {}; }
  void PlayClick();

  Ref<HomePageAreaButton> _areaButton;
  Ref<HomePageToSpaceLeagueButton> _spaceLeagueButton;

  MetaLocationsSwitcher* _locationsSwitcher = nullptr;
  LocationsManager* _locationsManager = nullptr;
  TasksController* _tasksController = nullptr;
  MetaProgress* _metaProgress = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  Core::BlurController* _blurController = nullptr;
  IHaptic* _haptic = nullptr;
  MetaAnalyticsProgress* _analyticsProgress = nullptr;
  LocationViewStateInfo* _locationViewStateInfo = nullptr;
  PopupsController* _popupsController = nullptr;
  AppliedRewardsProvider* _appliedRewards = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  ISpaceLeagueTimer* _spaceLeagueTimer = nullptr;
  ILeaderboardProgress* _leaderboardProgress = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  Core::PanelHelper* _panels = nullptr;
  MetaAudioServiceWrapper* _metaAudio = nullptr;

  Disposable _blurDisposable;
  HomeStarsPart* _stars = nullptr;
};

}  // namespace Kelvane::Zovavod
