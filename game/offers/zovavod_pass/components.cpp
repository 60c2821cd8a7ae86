/*
 * Registers the season pass components with the registry it is given, in three groups: the panel
 * with its tutorial, info, product and tooltip views, then the scroll with its items and progress
 * updaters, and last the promo panel with its views and congratulation panel. It keeps no state of
 * its own.
 */
#include "game/offers/zovavod_pass/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/offers/zovavod_pass/pass_panel.hpp"
#include "game/offers/zovavod_pass/pass_processor.hpp"
#include "game/offers/zovavod_pass/pass_scroll.hpp"
#include "game/offers/zovavod_pass/pass_updaters.hpp"
#include "game/offers/zovavod_pass/pass_views.hpp"
#include "game/offers/zovavod_pass/promo_views.hpp"

namespace Kelvane::Zovavod {

void RegisterZovavodPassComponents(ComponentRegistry& registry) {
  registry.Add<ZovavodPassPanel, ZovavodPassTutorialView, ZovavodPassInfo, ZovavodPassProductItem,
               ZovavodPassTooltipItem, ZovavodPassRewardClaimerView>();
  registry
      .Add<ZovavodPassScrollView, ZovavodPassScrollItem, ZovavodPassScrollInfoItem,
           ZovavodPassProgressUpdaterLevelCounter, ZovavodPassProgressUpdaterScroller, ZovavodPassProgressProcessor>();
  registry.Add<PromoZovavodPassPanel, ZovavodPassInAppPromoView, ZovavodPassSubscriptionPromoView,
               ZovavodPassPromoCongratsPanel>();
}

}  // namespace Kelvane::Zovavod
