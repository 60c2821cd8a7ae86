#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The game's splash, popups, widgets and HUD.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
