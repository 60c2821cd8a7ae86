#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// The popups that welcome the player to collections and show granted cards, which their templates name.
void RegisterCollectionClaimComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
