#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The areas page, its two tabs and their cells.
void RegisterAreasComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
