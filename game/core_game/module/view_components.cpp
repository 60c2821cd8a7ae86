/*
 * Adds to the registry the component types that show a level: its field, light, element views,
 * animators, effects and booster views. CoreGameViewInstaller is among them and looks for several
 * of the others under its node, throwing if one is absent. A type taken off these lists can
 * therefore stop a whole level from being set up.
 */
#include "game/core_game/module/view_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/core_game/booster_views/shuffle_visualizer.hpp"
#include "game/core_game/booster_views/ufo.hpp"
#include "game/core_game/booster_views/ufo_abduction.hpp"
#include "game/core_game/effects/effect_pools.hpp"
#include "game/core_game/effects/shock_effect.hpp"
#include "game/core_game/lighting/fake_shadow_handler.hpp"
#include "game/core_game/lighting/shader_controller_custom_light.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/lighting/time_of_the_day_manager.hpp"
#include "game/core_game/module/core_game_view_installer.hpp"
#include "game/core_game/movement/trajectory_follower.hpp"
#include "game/core_game/scene/camera_helpers.hpp"
#include "game/core_game/scene/core_game_view_controller.hpp"
#include "game/core_game/scene/debug_visualizer.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/core_game/view/animal_animator.hpp"
#include "game/core_game/view/in_game_view.hpp"
#include "game/core_game/view/movable_animators.hpp"
#include "game/core_game/view/transform_follower.hpp"

namespace Kelvane::Zovavod {

void RegisterLevelViewComponents(ComponentRegistry& registry) {
  // A GameGridLayerView also requires a Tilemap on its node, which is not part of these lists.
  registry.Add<CoreGameViewInstaller, GameGridLayerView, GameGridLayerData, LevelFieldViewController>();
  // The stage needs a LevelFieldFitter and a LevelCameraFitter in its tree, as BindLevelFieldView
  // looks for both.
  registry.Add<LevelField, LevelFieldFitter, LevelCameraFitter, LevelParticleFitter, SafeAreaOffset, CameraSizeDynamic,
               OnBecameVisibleHandler>();
  registry.Add<ShaderLightController, ShaderControllerCustomLight, LightController, PointLight, TimeOfTheDayManager,
               FakeShadowHandler>();
  registry.Add<DebugVisualizer>();

  registry.Add<BarrierView, AnimalInGameView, CartInGameView, FarmerInGameView, WolfInGameView, TransformFollower>();
  // The template of each PropInfo has a PropViewData at its root, so the elements' looks depend on
  // this type.
  registry.Add<PropViewData, BarrierViewData, MovableViewData, AnimalViewData, ShockEffectReference, FaceTheViewer,
               FencePropView>();
  // The barrier has a view above but no animator here.
  registry.Add<AnimalAnimator, CartAnimator, FarmerAnimator, WolfAnimator>();
  registry.Add<GenerateRandomIdleIndex, GenerateCarsRandomIdleIndex>();

  registry.Add<EffectPools, DustEffect, EmojiEffect, HeadStarsEffect, ShockEffect, StarsTimerAnimation>();
  // The installer takes Ufo, BezierPathTrajectory and ShuffleVisualizer from the stage's tree. It
  // does not look for the other three.
  registry.Add<Ufo, UfoAbduction, BezierPathTrajectory, TrajectoryFollower, ShuffleVisualizer, Tornado>();
}

}  // namespace Kelvane::Zovavod
