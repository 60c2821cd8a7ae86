#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The components of the game's season pass panel and of its promos.
void RegisterZovavodPassComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
