#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The game's looks of its offers' creatives.
void RegisterOffersComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
