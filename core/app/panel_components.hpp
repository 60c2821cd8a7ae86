#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The framework's panels and widgets, and the key "key", which makes a node's label a `LocalizedText`.
void RegisterPanelComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Core
