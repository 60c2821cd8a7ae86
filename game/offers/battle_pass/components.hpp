#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The components of the game's season pass panel.
void RegisterPassPanelComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
