/*
 * Adds the four chest component types to the registry in one call, the coloured popup beside its
 * base.
 */
#include "game/meta/chest/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/chest/chest_popup.hpp"

namespace Kelvane::Zovavod {

void RegisterChestComponents(ComponentRegistry& registry) {
  registry.Add<ChestPopup, ColoredChestPopup, ChestAnimationController, ChestColorizer>();
}

}  // namespace Kelvane::Zovavod
