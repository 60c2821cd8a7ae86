#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// The location views and their buildings, which the location templates name, and the popups of their downloads.
void RegisterLocationComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
