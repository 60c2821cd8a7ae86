/*
 * Fills a level's container with the objects that carry its rules. InstallBindings first hands
 * over two objects that exist already, the delay config and the node's RoutineRunner, and then
 * lets one helper per area bind its types: rules, flows, field and movement. The bindings of the
 * collections come last. Types marked NonLazy do not wait for another object to ask for them,
 * which matters for those that work by themselves.
 */
#include "game/core_game/module/core_game_installer.hpp"

#include "engine/scene/node.hpp"
#include "game/analytics/attribution_milestones.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/collision_handler.hpp"
#include "game/core_game/movement/map_point_locker.hpp"
#include "game/core_game/movement/move_controller.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/popups/in_game_navigation_provider.hpp"
#include "game/core_game/rewards_bar/rewards_progress_bar_game_manager.hpp"
#include "game/core_game/rewards_bar/rewards_progress_bar_strategy.hpp"
#include "game/core_game/rules/game_state.hpp"
#include "game/core_game/rules/game_timer_manager.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_flow_sounds.hpp"
#include "game/core_game/rules/level_lose_flow.hpp"
#include "game/core_game/rules/level_mode_rules.hpp"
#include "game/core_game/rules/level_object_helper.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_screenshooter.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/rules/level_win_flow.hpp"
#include "game/core_game/scene/level_opening.hpp"
#include "game/core_game/scene/routine_runner.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "game/core_game/scene/zovavod_generator.hpp"
#include "game/meta/collections/collections_installer.hpp"

namespace Kelvane::Zovavod {

namespace {

void BindRules(Container& container) {
  container.Bind<GameTimerManager>().WithBases();
  container.Bind<GameState>().WithBases();
  container.Bind<LevelStack>().WithBases();
  container.Bind<LevelModeRules>();
  container.Bind<LevelState>().WithBases();
  // Names the one interface it is offered under, where its neighbours use WithBases.
  container.Bind<BoosterActivator>().Also<IActiveBoosters>();
  container.Bind<LevelTimer>();
  // NonLazy lets progress be tracked from the start, even if no other object asks for it.
  container.Bind<LevelProgress>().WithBases().NonLazy();
}

void BindFlows(Container& container) {
  container.Bind<LevelExit>();
  container.Bind<LevelFlowSounds>();
  container.Bind<LevelOpening>().WithBases();
  // The win and lose flows are NonLazy because they have to be there before the level ends.
  // Without it, they would exist only if some other object happened to need them.
  container.Bind<LevelWinFlow>().NonLazy();
  container.Bind<LevelLoseFlow>().NonLazy();
  container.Bind<InGameNavigationProvider>().NonLazy();
  container.Bind<AdjustAnalytics>().NonLazy();
  container.Bind<RewardsProgressBarStrategyFactory>();
  // The two interfaces are listed so that the manager can also be found as something to initialize
  // and to dispose of, not only by its own class.
  container.Bind<RewardsProgressBarGameManager>().Also<IInitializable, IDisposable>().NonLazy();
  container.Bind<LevelScreenshooter>().WithBases();
}

void BindField(Container& container) {
  container.Bind<LevelObjectHelper>();
  container.Bind<Spawner>();
  // The generator is the only one of the field's bindings that is NonLazy. The helper and the
  // spawner are made when something needs them.
  container.Bind<ZovavodGenerator>().WithBases().NonLazy();
}

void BindMovement(Container& container) {
  container.Bind<PathFinder>();
  container.Bind<CollisionDetector>();
  container.Bind<CollisionHandlerController>();
  container.Bind<MapPointLocker>();
  // Each strategy is bound under its own class and not under a shared interface, so whoever uses
  // one has to name the exact class.
  container.Bind<AnimalMoveStrategy>();
  container.Bind<FarmerMoveStrategy>();
  container.Bind<WolfMoveStrategy>();
  container.Bind<MoveController>();
}

}  // namespace

void CoreGameInstaller::Describe(Type<CoreGameInstaller>& type) {
  type.Bases<Installer>();
  // No method of the class writes this field, so its value is either set through this description
  // or left at the config's defaults.
  type.Field("_loseDelayConfig", &CoreGameInstaller::_loseDelayConfig);
}

void CoreGameInstaller::InstallBindings(Container& container) {
  container.BindInstance(_loseDelayConfig);
  // The runner is looked for on the installer's own node, so the two components have to stand
  // together in the scene.
  container.BindInstance(GetNode().RequireComponent<RoutineRunner>());
  BindRules(container);
  BindFlows(container);
  BindField(container);
  BindMovement(container);
  BindCollectionsOfModule(container);
}

}  // namespace Kelvane::Zovavod
