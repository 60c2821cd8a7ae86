/*
 * Registers the component classes of the farm's popups, their rows and panels with the engine's
 * registry, grouped by the popup family that they serve.
 */
#include "game/meta/popups/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/common/home_stars_refill_target.hpp"
#include "game/meta/popups/area_popups.hpp"
#include "game/meta/popups/exchange/exchange_list_views.hpp"
#include "game/meta/popups/exchange/exchange_popups.hpp"
#include "game/meta/popups/exchange/exchange_wild_card_popup.hpp"
#include "game/meta/tasks_popup/area_progress_panel.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"

namespace Kelvane::Zovavod {

void RegisterMetaPopupComponents(ComponentRegistry& registry) {
  registry.Add<LocationTasksPopup, LocationTasksButton, LocationTasksPanel, TaskView, TaskViewAnimator>();
  registry.Add<AreaProgressPanel, LocationTasksChestIcon, UIHomeStarsPanel, HomeStarsRefillTarget>();
  registry.Add<NotEnoughStarsPopup, NotEnoughStarsButton, NewAreaPopup, AreaCompletedPopup>();
  registry.Add<PrepareToExchangeCardsPopup, ExchangeCardsPopup, ExchangeCardsController, ExchangeCardsInfoPopup,
               ExchangeWildCardPopup, ExchangeWildCardAnimationController>();
  // ExchangeCollectionItem instantiates its cells from a template and requires an ExchangeCardItem
  // on each, so these two types belong together. A new component type for these popups needs an
  // entry in this function and its header among the includes.
  registry.Add<ExchangeCollectionItem, ExchangeCardItem, ExchangeHorizontalTooltip>();
}

}  // namespace Kelvane::Zovavod
