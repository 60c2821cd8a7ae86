/*
 * Registers the season pass panel's component types with the registry that the caller passes in.
 */
#include "game/offers/battle_pass/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/offers/battle_pass/pass_panel.hpp"
#include "game/offers/battle_pass/pass_processor.hpp"
#include "game/offers/battle_pass/pass_scroll.hpp"
#include "game/offers/battle_pass/pass_updaters.hpp"
#include "game/offers/battle_pass/pass_views.hpp"

namespace Kelvane::Zovavod {

// The two calls fill the same registry and only split the list. A new component of the panel has
// to be named in one of them to be registered here.
void RegisterPassPanelComponents(ComponentRegistry& registry) {
  registry.Add<ZovavodPassPanel, ZovavodPassTutorialView, ZovavodPassInfo, ZovavodPassProductItem,
               ZovavodPassTooltipItem, ZovavodPassRewardClaimerView>();
  registry
      .Add<ZovavodPassScrollView, ZovavodPassScrollItem, ZovavodPassScrollInfoItem,
           ZovavodPassProgressUpdaterLevelCounter, ZovavodPassProgressUpdaterScroller, ZovavodPassProgressProcessor>();
}

}  // namespace Kelvane::Zovavod
