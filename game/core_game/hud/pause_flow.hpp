#pragma once

#include "core/modules/module_token.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class IPlatformNavigationStack;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;
class BoosterActivator;
class CommonLevelsProgress;
class DailyLevelCourse;
class ILevelState;
class LevelExit;
class LevelSpots;
class LevelTimer;
class PlayerProgress;
class PopupsController;
class PurchasesRewardClaimer;
class RuntimeManager;
class TovrikServiceWrapper;

/// Pauses a level, for the pause button, the back key or a lost focus, and carries out what the player then chooses.
class PauseFlow final : public Object, public Core::IInitializableAsync, public Core::IBeginable, public IDisposable {
 public:
  PauseFlow(ILevelState& levelState, LevelExit& levelExit, LevelSpots& spots, PopupsController& popups,
            Core::AudioService& audio, Core::AnalyticsService& analytics, TovrikServiceWrapper& tovrik,
            PurchasesRewardClaimer& rewardClaimer, CommonLevelsProgress& levelsProgress,
            Core::IPlatformNavigationStack& navigationStack);
  static void Describe(Type<PauseFlow>& type);
  void Construct(LevelTimer& timer, BoosterActivator& boosters, RuntimeManager& runtime, BalanceConfig& balance,
                 PlayerProgress& playerProgress, DailyLevelCourse& daily);

  Task<> InitializeAsync() override;
  void Begin() override;
  void Dispose() override { _disposables.Dispose(); }

  /// Does nothing while pausing is refused. A quiet pause makes no click, and waits for running campaigns first.
  Task<> ShowPause(bool quiet);
  void DisablePauseAccess() { _canShowPause = false; }
  void EnablePauseAccess() { _canShowPause = true; }

 private:
  Task<> OnFocusLost();
  Task<> WaitForEndOfCampaign();
  void Continue();
  /// The player's continue, which a daily level reports.
  void ContinuePressed();
  Task<> GoHome();
  Task<> Restart();
  void StopLevelSounds();

  ILevelState& _levelState;
  LevelExit& _levelExit;
  LevelSpots& _spots;
  PopupsController& _popups;
  Core::AudioService& _audio;
  Core::AnalyticsService& _analytics;
  TovrikServiceWrapper& _tovrik;
  PurchasesRewardClaimer& _rewardClaimer;
  CommonLevelsProgress& _levelsProgress;
  Core::IPlatformNavigationStack& _navigationStack;
  RuntimeManager* _runtime = nullptr;
  BalanceConfig* _balance = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  DailyLevelCourse* _daily = nullptr;
  bool _canShowPause = true;
  /// From a pause until the player continues; for good once they leave.
  bool _isPausing = false;
  bool _isAlreadyBegun = false;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Zovavod
