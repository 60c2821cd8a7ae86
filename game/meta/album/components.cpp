/*
 * Enters the component types of the album's screens in the engine's registry, in four batches: the
 * page with its tooltip and tutorial dimmer, the counters and wild card button, the tiles with
 * their notification and alert, and the set popup with its cards and exchange button.
 */
#include "game/meta/album/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/album/card_view.hpp"
#include "game/meta/album/collection_popup.hpp"
#include "game/meta/album/collections_alert.hpp"
#include "game/meta/album/collections_content_controller.hpp"
#include "game/meta/album/collections_progress_bar.hpp"
#include "game/meta/album/collections_tutorial_view.hpp"
#include "game/meta/album/exchange_button.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/album/ui_collections_page.hpp"
#include "game/meta/common/collection_item_notification.hpp"

namespace Kelvane::Zovavod {

void RegisterAlbumComponents(ComponentRegistry& registry) {
  // The types go in as template arguments, so a new component is added by including its header
  // above and naming it in one of these lists.
  registry.Add<UIRegularCollectionsPage, UISpaceCollectionsPage, CollectionsContentController, TextTooltip,
               CollectionInfoButton, ExtendedCollectionInfoButton, CollectionsTutorialView>();
  registry.Add<CollectionsProgressBar, ProgressCounter, WildCardButton>();
  registry.Add<UICollectionItem, UICollectionItemsPack, UICollectionItemProgressBar, CollectionItemDecor,
               CollectionItemNotification, CollectionsAlert>();
  registry.Add<CollectionPopup, CollectionCloseButton, CollectionCompletedInfo, CollectionProgressBar, CardsContainer,
               CardView, CardParticles, ParallaxEffect, CollectionsInfo, ExchangeButton>();
}

}  // namespace Kelvane::Zovavod
