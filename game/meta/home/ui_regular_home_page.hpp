#pragma once

#include <tuple>

#include "game/meta/home/ui_area_home_page.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class MetaAnalyticsProgress;
class MetaLocationsSwitcher;
class MetaProgress;
class ILeaderboardProgress;
class ISpaceLeagueTimer;
class PlayerProgress;

/// The home page of the regular game: the area button opens the area's tasks, a bought task is built on the spot,
/// a finished area pays its chest and leads to the next one, and the level button plays on. Once every area is built,
/// the space-league button leads into the space league. Its top bar, the level
/// button's glow and the area behind it are parts of the page.
class UIRegularHomePage final : public UIAreaHomePage {
 public:
  static void Describe(Type<UIRegularHomePage>& type);
  void Construct(MetaLocationsSwitcher& locationsSwitcher, MetaProgress& metaProgress, BalanceConfig& balanceConfig,
                 MetaAnalyticsProgress& analyticsProgress, ISpaceLeagueTimer& spaceLeagueTimer,
                 ILeaderboardProgress& leaderboardProgress, PlayerProgress& playerProgress);

  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
  Task<> Initialize() override;
  void OnShowed() override;
  void ShowSavedProgress() override;

  /// The area's tasks, then whatever the player chose in them.
  Task<> ShowTasksPopup(bool showChest, bool isInstantShow) override;
  /// The chest of the area just completed, from where the tasks popup showed it.
  Task<> ShowChestPopup(Vec2 startPosition);
  /// Once every level is passed the areas come first.
  Task<bool> TryOpenTasksOrLocation() override;
  Task<> TryOpenNewLocation();
  /// Into the space league: the space base shows behind the enter popup, and its Ok turns space mode on, opens the
  /// doors and starts the round. False when the player did not go in.
  Task<bool> ShowGoToSpaceLeaguePopup();

 protected:
  /// Shows the modes button of a mode that has become available since, before the level button's glow is updated.
  void ApplyOwnInteractable(bool isInteractable) override;
  std::tuple<int, int, int> GetTasksProgress() const override;
  int AvailableTasksCount() const override;
  Task<> PlayProgressAndHandedOverCampaign(HomePageShow show) override;
  Task<> OnStarsPanelClick() override;
  /// The task's building, and whether the tasks show again: after the area's last, in the first levels, or the
  /// first time.
  Task<Construction> BuildBoughtTask() override;
  Task<> ReopenTasksPopup(bool showChest) override;

 private:
  bool CanReopenTasksPopupByLevel() const;
  HomePageAreaButtonType GetAreaButtonType() const;
  Task<> SetupLevelButton(bool showOnStart);
  void SetupAreaButton(bool showOnStart);
  /// The level and area buttons while an area is left to build, else the space-league button alone.
  void SetupButtons();
  void SetupSpaceLeagueButton(bool showOnStart);
  void SwitchToSpaceLeagueButton();
  /// The farm's music gives way to the space league's.
  Task<> PlaySpaceSound();
  Task<> SetAreaButtonType(HomePageAreaButtonType type);
  Task<> OnAreaButtonClick(HomePageAreaButtonType type);
  Task<> SetNewAreaButtonAndFinishChest();
  Task<> RequestCampaign(std::string spot, Core::SpotParameters parameters = {});

  Ref<HomePageToSpaceLeagueButton> _spaceLeagueButton;

  MetaLocationsSwitcher* _locationsSwitcher = nullptr;
  MetaProgress* _metaProgress = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  MetaAnalyticsProgress* _analyticsProgress = nullptr;
  ISpaceLeagueTimer* _spaceLeagueTimer = nullptr;
  ILeaderboardProgress* _leaderboardProgress = nullptr;
  PlayerProgress* _playerProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
