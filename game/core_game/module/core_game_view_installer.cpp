/*
 * Binds what draws a level's field, much of it components that already stand in the tree under the
 * stage's node. BindFromTree finds such a component and throws when it is absent, so an incomplete
 * scene fails during installation and not at some later use. BindLevelFieldView covers the field
 * alone and can be called for any stage. InstallBindings calls it first and then adds the time of
 * day, effects, ufo and shuffle.
 */
#include "game/core_game/module/core_game_view_installer.hpp"

#include "game/core_game/booster_views/shuffle_visualizer.hpp"
#include "game/core_game/booster_views/ufo.hpp"
#include "game/core_game/booster_views/ufo_helper.hpp"
#include "game/core_game/boosters/tornado/shuffle_booster.hpp"
#include "game/core_game/effects/effect_pools.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/lighting/time_of_the_day_manager.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/movement/trajectory_follower.hpp"
#include "game/core_game/scene/camera_helpers.hpp"
#include "game/core_game/scene/core_game_view_controller.hpp"
#include "game/core_game/scene/debug_visualizer.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

// Hands back the binding so that the caller can go on to add interfaces to it. The error names the
// node's path and the missing type, which is enough to find the gap in the scene.
template <class T>
Binding<T> BindFromTree(Container& container, Node& root) {
  T* component = root.GetComponentInChildren<T>();
  if (!component) throw NullReferenceError(fmt::format("{} has no {}", root.Path(), TypeOf<T>().Name()));
  return container.BindInstance(*component);
}

}  // namespace

void BindLevelFieldView(Container& container, Node& stage, GameGridLayerView& fence, GameGridLayerView& paddock,
                        FieldMaterialsSetup& materials) {
  // Both layers have the same type, so the id is what tells them apart. Whoever needs one has to
  // ask with FenceLayerId or PaddockLayerId.
  container.BindInstance(fence).WithId(FenceLayerId);
  container.BindInstance(paddock).WithId(PaddockLayerId);
  BindFromTree<LevelFieldFitter>(container, stage);
  BindFromTree<LevelCameraFitter>(container, stage).Also<ICameraProvider>();
  container.BindInstance(materials);
  // Load runs here, while the bindings are being made, and not when the config is first asked for.
  container.BindValue(EventFieldConfig::Load());
  container.Bind<GridBrushProvider>();
  // The provider starts with a null Setup, and its Has reads through that pointer. The catalog may
  // therefore be asked only after the look of the mode has loaded.
  container.Bind<PropsSetupProvider>().Also<IElementCatalog>();
  BindFromTree<LevelFieldViewController>(container, stage);
  container.Bind<CoreGameViewController>().WithBases().NonLazy();
  BindFromTree<ShaderLightController>(container, stage);
}

void CoreGameViewInstaller::Describe(Type<CoreGameViewInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_fenceLayer", &CoreGameViewInstaller::_fenceLayer);
  type.Field("_paddockLayer", &CoreGameViewInstaller::_paddockLayer);
  type.Field("_fieldMaterialsSetup", &CoreGameViewInstaller::_fieldMaterialsSetup);
  type.Field("_dustEffectSource", &CoreGameViewInstaller::_dustEffectSource);
  type.Field("_idleSynchronizer", &CoreGameViewInstaller::_idleSynchronizer);
}

void CoreGameViewInstaller::InstallBindings(Container& container) {
  Node& stage = GetNode();
  // Both layer references are dereferenced at once, so they have to be set in the scene before
  // installation.
  BindLevelFieldView(container, stage, *_fenceLayer, *_paddockLayer, _fieldMaterialsSetup);
  BindFromTree<TimeOfTheDayManager>(container, stage).As<ITimeOfTheDayManager>();

  BindFromTree<EffectPools>(container, stage);
  BindFromTree<DebugVisualizer>(container, stage);
  // The dust source and the idle synchronizer below are fields of this installer, so they are not
  // searched for in the tree.
  container.BindInstance(_dustEffectSource);
  container.Bind<DustEffectSelector>();
  container.BindInstance(_idleSynchronizer);

  BindFromTree<Ufo>(container, stage);
  BindFromTree<BezierPathTrajectory>(container, stage);
  container.Bind<CanvasProjectionToGridTracker>();
  // The helper and the shuffle booster are NonLazy, so they are there even if no other object asks
  // for them.
  container.Bind<UfoHelper>().NonLazy();
  BindFromTree<ShuffleVisualizer>(container, stage).Also<IShuffleView>();
  container.Bind<ShuffleBooster>().NonLazy();
}

}  // namespace Kelvane::Zovavod
