#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// The settings page of each skin and its rows, which the page templates name.
void RegisterSettingsComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
