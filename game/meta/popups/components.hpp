#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The farm's popups, their rows and the chest's tooltip.
void RegisterMetaPopupComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
