#pragma once

#include <functional>

namespace Kelvane {
class ComponentRegistry;
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {
class BindableTypes;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Those of every layer above the engine.
void RegisterComponents(ComponentRegistry& registry);

/// Every concrete service, saved section and configuration section of the framework and the game. The build writes it,
/// in Development builds only.
void ListBindableTypes(Core::BindableTypes& types);

/// Starts the game in the current world. `installTools` binds after everything else, and may replace bindings.
void Boot(std::function<void(Container&)> installTools = {});

}  // namespace Kelvane::Zovavod
