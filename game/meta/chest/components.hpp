#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// The chest popups and their chest, which the chest templates name.
void RegisterChestComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
