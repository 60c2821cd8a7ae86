/*
 * Registers the scene components of the areas page in three groups: pages with their tab items,
 * scroll buttons and controllers, then the list cells, then the bars and bubble.
 */
#include "game/meta/areas/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/areas/areas_content_controller.hpp"
#include "game/meta/areas/content_controller.hpp"
#include "game/meta/areas/event_items.hpp"
#include "game/meta/areas/events_content_controller.hpp"
#include "game/meta/areas/ui_areas_page.hpp"

namespace Kelvane::Zovavod {

void RegisterAreasComponents(ComponentRegistry& registry) {
  // ContentController is left out because its pure virtual methods make it impossible to
  // instantiate.
  registry.Add<UIRegularAreasPage, UISpaceAreasPage, UITimeLimitedEventsAreasPage, AreasPageTabItem,
               AreasPageScrollButton, AreasContentController, EventsContentController>();
  registry.Add<UIAreasPageItem, UIAreasPageSpaceItem, UIAreasPageEventItem, UIAreasPageEventSpecialOfferItem,
               UIAreasPageBackToDefaultItem, UIAreasPageCurrentDefaultItem>();
  registry.Add<EventFreeLevelsBar, EventProgressBar, LimitedTimeModeBar, EventLockedBubble>();
}

}  // namespace Kelvane::Zovavod
