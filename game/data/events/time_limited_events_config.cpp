/*
 * Decides which event modes the player is offered. The answer combines the configured item, which
 * a remote update can replace, the content shipped with the app and, in IsModeAvailableByLevel,
 * what the wallet holds. Both availability checks go through IsModeShippable, which asks
 * HasContent first and then looks at the item's stars. The content answer is kept per id, while
 * the configured item is looked up anew at each call.
 */
#include "game/data/events/time_limited_events_config.hpp"

#include "core/levels/track_load.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/events/event_field_config.hpp"
#include "game/data/meta/locations_source.hpp"

namespace Kelvane::Zovavod {
namespace {

// Loads the documents on each call; HasContent remembers the outcome, so one config object asks at
// most once for an id. A source that does not load counts as having no location.
bool HasEventLocation(std::string_view eventId) {
  const auto config = EventLocationsConfig::Load();
  const auto source = config->LocationsSource().TryLoad<LocationsSource>();
  return source && std::ranges::find(source->Locations, eventId, &LocationSetup::Id) != source->Locations.end();
}

}  // namespace

void EventConfigItemData::Describe(Type<EventConfigItemData>& type) {
  type.Field("Id", &EventConfigItemData::Id);
  type.Field("CurrencyType", &EventConfigItemData::CurrencyType);
  type.Field("IncreaseCurrencyCount", &EventConfigItemData::IncreaseCurrencyCount).Range(0, Core::MostSavedCount);
  type.Field("DecreaseCurrencyCount", &EventConfigItemData::DecreaseCurrencyCount).Range(0, Core::MostSavedCount);
  type.Field("DefaultStarsAccrual", &EventConfigItemData::DefaultStarsAccrual).Range(0, Core::MostSavedCount);
  type.Field("LevelAvailable", &EventConfigItemData::LevelAvailable).Range(0, Core::MostSavedCount);
  type.Field("ModesLevelsUnlocked", &EventConfigItemData::ModesLevelsUnlocked).Range(0, Core::MostSavedCount);
  type.Field("RewardChest", &EventConfigItemData::RewardChest);
  type.Field("IsActive", &EventConfigItemData::IsActive);
  type.Field("limited_time_mode", &EventConfigItemData::LimitedTimeMode);
}

void EventConfigData::Describe(Type<EventConfigData>& type) { type.Field("Items", &EventConfigData::Items); }

const EventConfigItemData* EventConfigData::TryGetItem(std::string_view eventId) const {
  const auto item = std::ranges::find(Items, eventId, &EventConfigItemData::Id);
  return item == Items.end() ? nullptr : &*item;
}

const EventConfigItemData& EventConfigData::GetItem(std::string_view eventId) const {
  if (const auto* item = TryGetItem(eventId)) return *item;
  throw Error(fmt::format("Not found config for the {}", eventId));
}

void ChangeModeButtonDefaultScreen::Describe(Type<ChangeModeButtonDefaultScreen>& type) {
  type.Field("show_button", &ChangeModeButtonDefaultScreen::ChangeModeBadgeEnabled);
}

void TimeLimitedEventsConfig::Describe(Type<TimeLimitedEventsConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("Events", &TimeLimitedEventsConfig::Events).Remote("mode_events", true);
  type.Field("ChangeModeButtonDefaultScreen", &TimeLimitedEventsConfig::ChangeModeButtonDefaultScreen)
      .Remote("change_mode_button_default_screen");
  type.Field("ShowPriceOnModeButton", &TimeLimitedEventsConfig::ShowPriceOnModeButton)
      .Remote("show_price_on_mode_button");
  type.Field("ModeTabOpenLevel", &TimeLimitedEventsConfig::ModeTabOpenLevel)
      .Range(0, Core::MostSavedCount)
      .Remote("mode_tab_open_from_level");
  type.Field("UnlockRestoredLevel", &TimeLimitedEventsConfig::UnlockRestoredLevel)
      .Range(0, Core::MostSavedCount)
      .Remote("level_number_to_unlock_restored_mode");
  type.Field("IsSpecialOfferTabShow", &TimeLimitedEventsConfig::IsSpecialOfferTabShow)
      .Remote("mode_special_offer_tab_show", true);
}

bool TimeLimitedEventsConfig::IsModeAvailable(std::string_view eventId) const {
  const auto* item = Events.TryGetItem(eventId);
  return item && item->IsActive && IsModeShippable(eventId);
}

bool TimeLimitedEventsConfig::IsModeAvailableByLevel(std::string_view eventId, int passedLevels,
                                                     Core::Wallet& wallet) const {
  // A held mode skips both IsActive and LevelAvailable, so one that is switched off or has no item
  // left stays open to its owner once enough levels are passed.
  if (TimeLimitedEventTypeUtil::HasEvent(wallet, eventId))
    return passedLevels >= UnlockRestoredLevel && IsModeShippable(eventId);
  // LevelAvailable is compared with the level to be played next, hence the added 1: with 10
  // configured and 9 passed, 10 >= 10 holds and the mode is offered. IsModeAvailable has to come
  // first, since GetItem throws for an id without an item.
  return IsModeAvailable(eventId) && passedLevels + 1 >= Events.GetItem(eventId).LevelAvailable;
}

}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod {

bool TimeLimitedEventsConfig::IsModeShippable(std::string_view eventId) const {
  if (!HasContent(eventId)) return false;
  const EventConfigItemData* item = Events.TryGetItem(eventId);
  const std::vector<EventCurrencyType> currencies = ValuesOf<EventCurrencyType>();
  // Without an item there are no stars to check, so the mode passes. An item whose CurrencyType
  // was left unset holds 0, which is no enumerator because they start at 1, and is refused.
  if (!item || std::ranges::find(currencies, item->CurrencyType) != currencies.end()) return true;
  // The insertion succeeds only for a new id, so repeated checks log once. The refusal itself is
  // not stored, and an updated item can pass later.
  if (_reportedCurrencies.emplace(eventId).second)
    Log::Error(fmt::format("The event \"{}\" is configured without its stars, so it is not offered", eventId));
  return false;
}

bool TimeLimitedEventsConfig::HasContent(std::string_view eventId) const {
  if (const auto known = _hasContent.find(eventId); known != _hasContent.end()) return known->second;
  // Only the first lack found is reported, and the checks after it are skipped along with the
  // documents they would load.
  const char* lack = nullptr;
  if (!TimeLimitedEventTypeUtil::TryGetEventType(eventId)) {
    lack = "is not a mode of the game";
  } else if (!Core::TrackLoad::IsShipped(eventId)) {
    lack = "has no levels";
  } else if (!HasEventLocation(eventId)) {
    lack = "has no location";
  } else if (const EventFieldConfig looks = EventFieldConfig::Load();
             !looks.TryGetFieldSetup(eventId) || !looks.TryGetFieldSetup(eventId)->IsValid()) {
    lack = "has no look";
  }
  if (lack) Log::Warning(fmt::format("The event \"{}\" {}, so it is not offered", eventId, lack));
  // Refusals are stored too, which limits the warning to one per id.
  return _hasContent.emplace(std::string(eventId), !lack).first->second;
}

}  // namespace Kelvane::Zovavod
