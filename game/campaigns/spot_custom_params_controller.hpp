#pragma once

#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Tovrik {
struct LtoInfo;
}  // namespace Kelvane::Tovrik

namespace Kelvane::Core {
class BattlePassProfile;
class CommonProfile;
class LevelLoadingService;
class LevelProviderService;
class TovrikCampaigns;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

enum class LevelType;
class BalanceConfig;
class BoostersProfile;
class CommonLevelsProgress;
class GameModulesProfile;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

/// Keeps the standing parameters that go with every campaign request at the game's spots up to date: the game mode,
/// the level numbers, the next level's type, the unlocked boosters, whether a season pass runs and whether free revives
/// are left.
class SpotCustomParamsController final : public IInitializable {
 public:
  SpotCustomParamsController(Core::TovrikCampaigns& campaigns, Core::CommonProfile& commonProfile,
                             GameModulesProfile& modulesProfile, CommonLevelsProgress& levelsProgress,
                             SpaceLeagueProgress& spaceLeagueProgress, TimeLimitedEventsProgress& tleProgress,
                             BoostersProfile& boostersProfile, BalanceConfig& balanceConfig,
                             Core::LevelProviderService& levelProvider, Core::LevelLoadingService& levelLoading,
                             Core::BattlePassProfile& battlePassProfile);
  ~SpotCustomParamsController() override;

  void Initialize() override;

  /// The current event in lower case, else "space" in space mode, else "default".
  std::string GetTovrikGameMode() const;
  std::string GetTovrikGameMode(bool isSpaceLeague) const;
  /// The lose popup writes this each time it is set up.
  void SetLimitedReviveParams();
  /// Whether any season pass runs, on the spots whose campaigns look at it.
  void UpdateZovavodPassParams();
  /// The home page writes this after a level, once it knows whether the season pass has been completed.
  void SetZovavodPassCompleteParamOnVictoryOpened(bool isPassComplete);

 private:
  Task<> InitializeAsync();
  /// The level counts come with the level packs, after the saved sections.
  Task<> RefreshWhenLevelsAreLoaded();
  void UpdateCommonParams();
  void SubscribeCommonParams();
  void SubscribeEventLevels();
  Task<> SetLtoParams();
  Task<> UpdateLtoParams();
  Task<LevelType> NextLevelType();
  void SubscribeLtoParams();
  int GetCommonCurrentLevel() const;
  void SubscribeToZovavodPassParams();
  /// Refreshes the pass's parameter at the end of the frame when the offer is a season pass's; says whether it was.
  bool PassOfferChanged(const Tovrik::LtoInfo& offer);
  Task<> UpdateZovavodPassParamsAsync();

  Core::TovrikCampaigns& _campaigns;
  Core::CommonProfile& _commonProfile;
  GameModulesProfile& _modulesProfile;
  CommonLevelsProgress& _commonLevelsProgress;
  SpaceLeagueProgress& _spaceLeagueProgress;
  TimeLimitedEventsProgress& _tleProgress;
  BoostersProfile& _boostersProfile;
  BalanceConfig& _balanceConfig;
  Core::LevelProviderService& _levelsProviderService;
  Core::LevelLoadingService& _levelLoading;
  Core::BattlePassProfile& _battlePassProfile;
  DisposableSet _disposables;
  Disposable _passOfferAdded;
  Disposable _passOfferRemoved;
  DisposableSet _eventsDisposables;
  CancellationSource _lifetime;
};

}  // namespace Kelvane::Zovavod
