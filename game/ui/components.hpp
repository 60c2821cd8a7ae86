#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The game's splash, spinner, widgets and layout helpers.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
