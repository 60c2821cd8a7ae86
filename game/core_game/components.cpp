/*
 * Enters the component types of a level in the registry, grouped by their part in it: installers,
 * level objects, movement and touch, collision handlers, and tutorials.
 */
#include "game/core_game/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/core_game/core_game_installer.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/patrol_collision_handlers.hpp"
#include "game/core_game/movement/swipe_detector.hpp"
#include "game/core_game/movement/swipeable_collision_handlers.hpp"
#include "game/core_game/scene/level_objects.hpp"
#include "game/core_game/scene/routine_runner.hpp"
#include "game/core_game/sounds/sounds_installer.hpp"
#include "game/core_game/tutorials/tutor_views.hpp"
#include "game/core_game/tutorials/tutorials_installer.hpp"

namespace Kelvane::Zovavod {

// The types are template arguments, so a component that is renamed or removed breaks the build
// here instead of going missing at run time.
void RegisterLevelComponents(ComponentRegistry& registry) {
  registry.Add<RoutineRunner, CoreGameInstaller, SoundsInstaller>();
  registry.Add<LevelBarrier, LevelAnimal, LevelCart, LevelFarmer, LevelWolf>();
  registry.Add<Mover, SwipeDetector, TouchDetector>();
  registry.Add<AnimalCollisionHandler, CartCollisionHandler, FarmerCollisionHandler, WolfCollisionHandler>();
  registry.Add<TutorialsInstaller, GamePointer, TutorMessage>();
}

}  // namespace Kelvane::Zovavod
