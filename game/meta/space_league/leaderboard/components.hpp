#pragma once

namespace Kelvane {
class ComponentRegistry;
}

namespace Kelvane::Zovavod {

/// The space league's board, its rows and its results, which its templates name.
void RegisterLeaderboardComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
