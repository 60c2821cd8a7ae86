#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The album's page, its tiles, the set popup and its cards.
void RegisterAlbumComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
