/*
 * Adds to the registry the component types that run a level: its objects, movement, tutorials,
 * popups and hud, along with their installers. The types that draw the level are added by
 * RegisterLevelViewComponents, so a complete level needs both calls. The lists are kept by hand,
 * and a new component of these areas needs its header included and its type named here.
 */
#include "game/core_game/module/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/core_game/hud/boosters_ui.hpp"
#include "game/core_game/hud/core_ui.hpp"
#include "game/core_game/hud/farmer_indicator.hpp"
#include "game/core_game/hud/game_lto_controller.hpp"
#include "game/core_game/hud/hud_installer.hpp"
#include "game/core_game/hud/level_stack_view.hpp"
#include "game/core_game/hud/level_title.hpp"
#include "game/core_game/hud/safe_area_helper.hpp"
#include "game/core_game/hud/timer_view.hpp"
#include "game/core_game/module/core_game_installer.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/patrol_collision_handlers.hpp"
#include "game/core_game/movement/swipe_detector.hpp"
#include "game/core_game/movement/swipeable_collision_handlers.hpp"
#include "game/core_game/popups/core_game_panels_installer.hpp"
#include "game/core_game/popups/lose_popups.hpp"
#include "game/core_game/popups/pause_popup.hpp"
#include "game/core_game/popups/space_level_popups.hpp"
#include "game/core_game/popups/win_popup.hpp"
#include "game/core_game/scene/level_objects.hpp"
#include "game/core_game/scene/routine_runner.hpp"
#include "game/core_game/sounds/sounds_installer.hpp"
#include "game/core_game/tutorials/tutor_views.hpp"
#include "game/core_game/tutorials/tutorials_installer.hpp"

namespace Kelvane::Zovavod {

void RegisterLevelComponents(ComponentRegistry& registry) {
  // CoreGameInstaller requires a RoutineRunner on its own node, so a level scene needs both of
  // these types.
  registry.Add<RoutineRunner, CoreGameInstaller, SoundsInstaller>();
  // These correspond to the lists of PropsSourceSetup, where the farmer goes by AI and the wolf by
  // Bloodsucker.
  registry.Add<LevelBarrier, LevelAnimal, LevelCart, LevelFarmer, LevelWolf>();
  registry.Add<Mover, SwipeDetector, TouchDetector>();
  // The moving objects each have a handler in this list, while the barrier has none.
  registry.Add<AnimalCollisionHandler, CartCollisionHandler, FarmerCollisionHandler, WolfCollisionHandler>();
  registry.Add<TutorialsInstaller, GamePointer, TutorMessage>();

  registry.Add<CoreGamePanelsInstaller, WinPopup, PausePopup>();
  registry.Add<LosePopup, LoseRestartPopup, LoseRevivePopup, LosePlayOnPopup, LoseFillButton, PromoSlot>();
  registry.Add<SpacePausePopup, SpaceRestartPopup>();
  // These three are registered under a name written out as text. Renaming a class does not change
  // its text, so the two have to be kept in step by hand.
  registry.AddAs<SpaceLoseRestartPopup>("SpaceLoseRestartPopup");
  registry.AddAs<SpaceLoseRevivePopup>("SpaceLoseRevivePopup");
  registry.AddAs<SpaceLosePlayOnPopup>("SpaceLosePlayOnPopup");

  registry.Add<HudInstaller, CoreUI, SafeAreaHelper, LevelTitle, GameLtoController>();
  registry.Add<ProgressBar, TimerView, FarmerIndicator, FarmerProgressAnimator>();
  registry.Add<LevelStackView, StackElementView, BoostersUI, BoosterVisual>();
}

}  // namespace Kelvane::Zovavod
