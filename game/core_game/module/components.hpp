#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Those that play a level; its views have their own.
void RegisterLevelComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
