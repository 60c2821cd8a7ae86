#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/meta/home/ui_base_home_page.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
class IPlatformNavigationStack;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class HomePageRankButton;
class ISpaceLeagueTimer;
class LocationsManager;
class PopupsController;
class SpaceLeagueConfig;

/// The home page of the space league: the button of the round's next level, the rank button with the place, the
/// countdown and the badge, the league points of a won level flying into it, and the round's end with the leaderboard,
/// its prize and the next round. Areas that came while the player was in space are offered once per stay; taking
/// them leaves space for the regular farm on the next area.
class UISpaceHomePage final : public UIBaseHomePage {
 public:
  static void Describe(Type<UISpaceHomePage>& type);
  void Construct(ISpaceLeagueTimer& timer, SpaceLeagueConfig& spaceLeagueConfig, LocationsManager& locationsManager,
                 PopupsController& popupsController, AppliedRewardsProvider& appliedRewards,
                 Core::AnalyticsService& analytics, Core::CommonProfile& commonProfile);

  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::SpaceLeague; }
  Task<> Initialize() override;
  void ApplyInteractable(bool isInteractable, bool wasInteractable) override;
  /// Unlike the farm's pages, asks for the offers' trigger at every show, the one that enters the league too.
  Task<> PlayShowAnimation(bool initialize) override;
  void OnShowed() override;

  HomePageRankButton& RankButton() const { return *_rankButton; }
  /// The new areas' popup; its Ok ends the round at once and opens the board, which then leaves space.
  void ShowNewLocationsPopup();
  /// Leaves space mode: the farm starts again in the regular game, on the area after the last one built.
  void SwitchToRegularMode();

 protected:
  void OnLevelButtonClick(LevelSource source) override;
  void OnFocusGainInternal() override;
  /// The league points of a won level fly into the rank button, one rocket a point.
  Task<> PlayBeforeArrival(HomePageShow show) override;

 private:
  /// The round's levels completed so far, from 0.
  int RoundLevelsCompleted() const;
  int RepeatLevelsPassed() const;
  void SetupLevelButton(bool showOnStart);
  Task<> ShowNewLocationsPopupAsync();
  Task<> WaitForEndOfCampaignThenShowNewLocations();
  /// After a focus gain past the round's end: input waits until the timer has told its end.
  Task<> TryShowLeaderboardPopupByTimer();
  /// When the round has ended, once no popup and no campaign is showing.
  Task<> TryShowLeaderboard();
  /// The board, and what its result asks: a prize, the next round, or the way out of space.
  Task<> ShowLeaderboardPopup();
  void PlayClick();

  Ref<HomePageRankButton> _rankButton;

  ISpaceLeagueTimer* _timer = nullptr;
  SpaceLeagueConfig* _spaceLeagueConfig = nullptr;
  LocationsManager* _locationsManager = nullptr;
  PopupsController* _popupsController = nullptr;
  AppliedRewardsProvider* _appliedRewards = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  Core::CommonProfile* _commonProfile = nullptr;
  /// The board is open or about to be: the round's end opens it once.
  bool _isLeaderboardShowing = false;
};

}  // namespace Kelvane::Zovavod
