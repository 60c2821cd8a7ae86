#pragma once

#include "core/analytics/analytics_event.hpp"
#include "game/data/collections/collection_types.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void BindCollectionsAnalyticsEvents(Container& container);

// Card collections. "type" and "set_type" are a set's id; "wild_card" is "used" or "not_used".

struct CardsTabOpenedEvent : Core::Event<"cards_tab_opened"> {
  using Event::Event;
};
struct CardsTutorialCardTap : Core::Event<"cards_tutorial_tap_to_card"> {
  using Event::Event;
};
struct CardsTutorialCollectionTap : Core::Event<"cards_tutorial_tap_to_set"> {
  using Event::Event;
};
struct CollectionTutorialShownEvent : Core::Event<"cards_tutorial_shown"> {
  using Event::Event;
};
struct WildCardEarnedEvent : Core::Event<"wildcard_earned"> {
  using Event::Event;
};

struct CollectionCompletedEvent : Core::Event<"set_completed", "type", "wild_card", "set_number"> {
  CollectionCompletedEvent(const std::string& collection, int number, bool usedWildCard)
      : Event(collection, usedWildCard ? "used" : "not_used", number) {}
};

struct FirstCollectionCompletedEvent : Core::Event<"first_set_completed", "type", "wild_card"> {
  FirstCollectionCompletedEvent(const std::string& collection, bool usedWildCard)
      : Event(collection, usedWildCard ? "used" : "not_used") {}
};

/// "mode" is an event mode's id in lower case, else "space" or "default".
struct IntroScreenShowedEvent : Core::Event<"cards_start_screen_shown", "level", "mode"> {
  using Event::Event;
};

/// "quantity" is the bucket of the wild-card balance.
struct WildCardPopupShownEvent : Core::Event<"wildcard_popup_shown", "source", "quantity"> {
  WildCardPopupShownEvent(const std::string& quantity, ShowWildCardSourceType source)
      : Event(WireNameOf(source), quantity) {}
};

struct WildCardUsedEvent : Core::Event<"wildcard_used", "source", "set_type", "card_type"> {
  WildCardUsedEvent(const std::string& collection, const std::string& card, UsedWildCardSourceType source)
      : Event(WireNameOf(source), collection, card) {}
};

}  // namespace Kelvane::Zovavod
