/*
 * Registers the schemas of the card-collection analytics events with the container.
 */
#include "game/meta/collections/collections_analytics_events.hpp"

#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

// An event struct from the header gets its schema bound here by being named in this list.
void BindCollectionsAnalyticsEvents(Container& container) {
  Core::BindEventSchemas<CardsTabOpenedEvent, CardsTutorialCardTap, CardsTutorialCollectionTap,
                         CollectionTutorialShownEvent, WildCardEarnedEvent, CollectionCompletedEvent,
                         FirstCollectionCompletedEvent, IntroScreenShowedEvent, WildCardPopupShownEvent,
                         WildCardUsedEvent>(container);
}

}  // namespace Kelvane::Zovavod
