#pragma once

#include <functional>

namespace Kelvane {
class ComponentRegistry;
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Those of every layer above the engine.
void RegisterComponents(ComponentRegistry& registry);

/// Starts the game in the current world. `installTools` binds after everything else, and may replace bindings.
void Boot(std::function<void(Container&)> installTools = {});

}  // namespace Kelvane::Zovavod
