#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
