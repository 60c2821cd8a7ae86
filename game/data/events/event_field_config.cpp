/*
 * Reads the document that pairs event ids with field looks, and finds a pair by its id. Both
 * lookups share one linear search and differ in what a missing id gives: an exception or null.
 */
#include "game/data/events/event_field_config.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Zovavod {

void EventFieldConfig::SetupData::Describe(Type<SetupData>& type) {
  type.Field("_eventId", &SetupData::EventId);
  type.Field("_fieldMaterialsSetup", &SetupData::FieldMaterialsSetup);
}

void EventFieldConfig::Describe(Type<EventFieldConfig>& type) { type.Field("_items", &EventFieldConfig::Items); }

EventFieldConfig EventFieldConfig::Load() {
  try {
    return *Assets::Current().Load<EventFieldConfig>(Address);
  } catch (const AssetError& error) {
    Log::Error(fmt::format("The event modes' looks cannot be read, so no mode has one: {}", error.what()));
    return {};
  }
}

const Utilities::AssetReference& EventFieldConfig::GetFieldSetup(const std::string& eventId) const {
  if (const auto* setup = TryGetFieldSetup(eventId)) return *setup;
  throw Error(fmt::format("Not found asset FieldMaterialsSetup reference for event '{}'", eventId));
}

// The pointer leads into Items, so it holds only while this config lives and Items is unchanged; a
// caller of Load must keep the returned copy.
const Utilities::AssetReference* EventFieldConfig::TryGetFieldSetup(std::string_view eventId) const {
  const auto found = std::ranges::find(Items, eventId, &SetupData::EventId);
  return found == Items.end() ? nullptr : &found->FieldMaterialsSetup;
}

}  // namespace Kelvane::Zovavod
