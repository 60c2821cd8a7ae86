#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// Those that show a level's field.
void RegisterLevelViewComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
