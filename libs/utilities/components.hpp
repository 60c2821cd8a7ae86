#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Utilities {

void RegisterUtilityComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Utilities
