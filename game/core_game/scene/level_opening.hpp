/*
 * Declares the step between a loaded module and a running level. InitializeAsync can be awaited,
 * while Begin returns at once and leaves the rest to a task that nobody awaits. Both rely on the
 * level state: the first fills it, the second reads it.
 */
#pragma once

#include "core/modules/module_token.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class CommonLevelsProgress;
class CoreGameViewController;
class GameState;
class ILevelStack;
class LevelExit;
class LevelFlowSounds;
class LevelModeRules;
class LevelState;
class PurchasesRewardClaimer;
class TovrikServiceWrapper;
struct TokenArgs;

/// Loads the level while the module does, and begins it when the module is shown. Without a level to play it sends the
/// player home.
class LevelOpening final : public Object, public Core::IInitializableAsync, public Core::IBeginable {
 public:
  LevelOpening(LevelState& levelState, GameState& gameState, ILevelStack& levelStack, LevelExit& exit,
               LevelFlowSounds& sounds, LevelModeRules& modeRules, CoreGameViewController& viewController,
               TokenArgs& args, CommonLevelsProgress& levelsProgress, TovrikServiceWrapper& campaigns,
               PurchasesRewardClaimer& rewardClaimer, Core::AnalyticsService& analytics,
               AnalyticsHelper& analyticsHelper);
  static void Describe(Type<LevelOpening>& type);

  Task<> InitializeAsync() override;
  void Begin() override;

 private:
  // Goes on after Begin has returned, so its campaign request is tied to the token of this
  // object's scope.
  Task<> BeginAsync();

  // The services are held by reference and not owned; they must outlive this object and its
  // running tasks.
  LevelState& _levelState;
  GameState& _gameState;
  ILevelStack& _levelStack;
  LevelExit& _exit;
  LevelFlowSounds& _sounds;
  LevelModeRules& _modeRules;
  CoreGameViewController& _viewController;
  // Read when the level begins, not at construction: the source for the reports, and the spot and
  // parameters for the campaign request.
  TokenArgs& _args;
  CommonLevelsProgress& _levelsProgress;
  TovrikServiceWrapper& _campaigns;
  PurchasesRewardClaimer& _rewardClaimer;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
};

}  // namespace Kelvane::Zovavod
