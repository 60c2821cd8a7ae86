#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Core {

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Core
