/*
 * Binds the HUD for injection: the views that stand in the scene go in as ready instances, while
 * the classes without a node are left to the container to create.
 */
#include "game/core_game/hud/hud_installer.hpp"

#include "game/core_game/hud/booster_taps.hpp"
#include "game/core_game/hud/boosters_ui.hpp"
#include "game/core_game/hud/core_ui.hpp"
#include "game/core_game/hud/hud_pointer_targets.hpp"
#include "game/core_game/hud/level_spots.hpp"
#include "game/core_game/hud/level_stack_view.hpp"
#include "game/core_game/hud/pause_flow.hpp"

namespace Kelvane::Zovavod {

void HudInstaller::Describe(Type<HudInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_coreUI", &HudInstaller::_coreUI);
  type.Field("_boostersUI", &HudInstaller::_boostersUI);
  type.Field("_stackView", &HudInstaller::_stackView);
}

void HudInstaller::InstallBindings(Container& container) {
  container.BindInstance(*_coreUI).Also<Core::IBeginable>();
  container.BindInstance(*_boostersUI);
  // Others can ask for the stack's point without knowing the view, and the view's Initialize is
  // reached through the second interface.
  container.BindInstance(*_stackView).Also<ILevelStackPoint, IInitializable>();
  // Its bases go in too, since its initialization, its start and its disposal are called through
  // them.
  container.Bind<PauseFlow>().WithBases();
  container.Bind<BoosterTaps>();
  container.Bind<LevelSpots>();
  container.Bind<HudPointerTargets>();
}

}  // namespace Kelvane::Zovavod
