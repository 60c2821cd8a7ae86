/*
 * Gives the event enums their text names and turns event ids and tab sources into enum values. The
 * wire names tie this together: TryGetEventType matches an id against them, and HasEvent uses the
 * same name as the key of the permanent item in the wallet. HasEvent with an id goes through
 * TryGetEventType first, so an id that fails there never reaches the wallet.
 */
#include "game/data/events/event_types.hpp"

#include "core/wallet/wallet.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

// Other data is looked up by these wire names, so changing one makes TryGetEventType refuse the
// old id and HasEvent ask the wallet for a different permanent item.
void DescribeEnum(Enum<TimeLimitedEventType>& values) {
  values.Add(TimeLimitedEventType::Wildwest, "Wildwest", {}, "wildwest");
  values.Add(TimeLimitedEventType::Cars, "Cars", {}, "cars");
  values.Add(TimeLimitedEventType::Zoo, "Zoo", {}, "zoo");
  values.Add(TimeLimitedEventType::BackToSchool, "BackToSchool", {}, "back_to_school");
  values.Add(TimeLimitedEventType::Halloween, "Halloween", {}, "halloween");
  values.Add(TimeLimitedEventType::Thanksgiving, "Thanksgiving", {}, "thanksgiving");
  values.Add(TimeLimitedEventType::Christmas, "Christmas", {}, "christmas");
  values.Add(TimeLimitedEventType::Valentine, "Valentine", {}, "valentine");
}

// The suffix keeps a mode's stars apart from the mode itself: "cars" is the id of the mode,
// "cars_star" names its stars.
void DescribeEnum(Enum<EventCurrencyType>& values) {
  values.Add(EventCurrencyType::Wildwest, "Wildwest", {}, "wildwest_star");
  values.Add(EventCurrencyType::Cars, "Cars", {}, "cars_star");
  values.Add(EventCurrencyType::Zoo, "Zoo", {}, "zoo_star");
  values.Add(EventCurrencyType::BackToSchool, "BackToSchool", {}, "back_to_school_star");
  values.Add(EventCurrencyType::Halloween, "Halloween", {}, "halloween_star");
  values.Add(EventCurrencyType::Thanksgiving, "Thanksgiving", {}, "thanksgiving_star");
  values.Add(EventCurrencyType::Christmas, "Christmas", {}, "christmas_star");
  values.Add(EventCurrencyType::Valentine, "Valentine", {}, "valentine_star");
}

void DescribeEnum(Enum<EventLevelStateType>& values) {
  values.Add(EventLevelStateType::Regular, "Regular", {}, "regular");
  values.Add(EventLevelStateType::Demo, "Demo", {}, "demo");
}

void DescribeEnum(Enum<EventSourceType>& values) {
  values.Add(EventSourceType::None, "None");
  values.Add(EventSourceType::Tabbar, "Tabbar", {}, "tabbar");
  values.Add(EventSourceType::Button, "Button", {}, "button");
}

void DescribeEnum(Enum<EventExitSource>& values) {
  values.Add(EventExitSource::Button, "Button", {}, "button");
  values.Add(EventExitSource::Tabbar, "Tabbar", {}, "tabbar");
  values.Add(EventExitSource::ExitPopup, "ExitPopup", {}, "exit_popup");
  values.Add(EventExitSource::Badge, "Badge", {}, "badge");
}

void DescribeEnum(Enum<EventUnlockType>& values) {
  values.Add(EventUnlockType::Unknown, "Unknown", {}, "unknown");
  values.Add(EventUnlockType::InApp, "InApp", {}, "inapp");
  values.Add(EventUnlockType::Reward, "Reward", {}, "reward");
  values.Add(EventUnlockType::Restore, "Restore", {}, "restore");
}

void DescribeEnum(Enum<OpeningTabSource>& values) {
  values.Add(OpeningTabSource::Button, "Button", {}, "button");
  values.Add(OpeningTabSource::Tabbar, "Tabbar", {}, "tabbar");
  values.Add(OpeningTabSource::Purchase, "Purchase", {}, "purchase");
  values.Add(OpeningTabSource::Deeplink, "Deeplink", {}, "deeplink");
  values.Add(OpeningTabSource::Reward, "Reward", {}, "reward");
}

// Button, Tabbar and Deeplink give Unknown, and no source gives Restore.
EventUnlockType ToUnlockType(OpeningTabSource source) {
  if (source == OpeningTabSource::Purchase) return EventUnlockType::InApp;
  return source == OpeningTabSource::Reward ? EventUnlockType::Reward : EventUnlockType::Unknown;
}

namespace TimeLimitedEventTypeUtil {

// Parsing alone is not enough: the wire name of the parsed value must equal the id again, so
// another spelling that happens to parse is refused. "cars" gives Cars, while "Cars" gives nothing
// even if it parses.
std::optional<TimeLimitedEventType> TryGetEventType(std::string_view id) {
  const auto eventType = ParseEnum<TimeLimitedEventType>(id);
  return eventType && WireNameOf(*eventType) == id ? eventType : std::nullopt;
}

bool HasEvent(Core::Wallet& wallet, TimeLimitedEventType eventType) {
  // The wallet knows a mode as a currency only once the mode is configured.
  const bool isCounted = wallet.Currencies.IsCurrency(eventType) && wallet.Currencies.Get(eventType).Value() > 0;
  // A count of 0 ends up here as well, so a mode owned only as a permanent item still counts as
  // held.
  return isCounted || wallet.NonConsumables.Get(WireNameOf(eventType)).Value();
}

bool HasEvent(Core::Wallet& wallet, std::string_view eventId) {
  const auto eventType = TryGetEventType(eventId);
  return eventType && HasEvent(wallet, *eventType);
}

}  // namespace TimeLimitedEventTypeUtil

}  // namespace Kelvane::Zovavod
