/*
 * Looks up an event mode's music key in a described list of records, scanning from the front for
 * an exact id.
 */
#include "game/meta/main_screen/event_sounds_config.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void EventSoundsConfig::SetupData::Describe(Type<SetupData>& type) {
  type.Field("_eventId", &SetupData::_eventId);
  type.Field("_metaMusic", &SetupData::_metaMusic);
}

void EventSoundsConfig::Describe(Type<EventSoundsConfig>& type) { type.Field("_items", &EventSoundsConfig::_items); }

const std::string& EventSoundsConfig::GetMetaMusicKey(const std::string& eventId) const {
  // Case counts: "wildwest" does not find a record "Wildwest", and a miss throws instead of giving
  // an empty key.
  const auto found = std::ranges::find(_items, eventId, &SetupData::_eventId);
  if (found == _items.end()) throw std::runtime_error("Not found setup for event '" + eventId + "'");
  return found->_metaMusic;
}

}  // namespace Kelvane::Zovavod
