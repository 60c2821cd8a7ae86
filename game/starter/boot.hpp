#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// Those of every layer above the engine.
void RegisterComponents(ComponentRegistry& registry);

/// Starts the game in the current world.
void Boot();

}  // namespace Kelvane::Zovavod
