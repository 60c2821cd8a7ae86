#pragma once

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The game's season pass, all in one place: its configuration and the record of its ended seasons, what a level and
/// a chest give it, the home page's widgets and the wrap-up of an ended season, its promos and its popups.
void BindZovavodPass(Container& container);

}  // namespace Kelvane::Zovavod
