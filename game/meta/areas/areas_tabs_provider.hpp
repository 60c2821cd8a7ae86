#pragma once

#include "game/data/events/event_types.hpp"

namespace Kelvane::Zovavod {

/// Which tab the areas page opens with and which one it showed last. One for the whole run of the app, so that every
/// areas page of every run of the farm reopens where the last one stood; not saved.
struct AreasTabsProvider {
  /// Read at the page's next show, then set back to Default.
  AreasTabType InitialTab = AreasTabType::Auto;
  AreasTabType CurrentTab = AreasTabType::Modes;
};

}  // namespace Kelvane::Zovavod
