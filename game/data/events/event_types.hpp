#pragma once

#include <optional>
#include <string_view>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The event modes. The wire name is the id of the event, of its track of levels and of its wallet items.
enum class TimeLimitedEventType {
  Wildwest = 1,
  Cars,
  Zoo,
  BackToSchool,
  Halloween,
  Thanksgiving,
  Christmas,
  Valentine
};
void DescribeEnum(Enum<TimeLimitedEventType>& values);

/// The stars of each mode.
enum class EventCurrencyType { Wildwest = 1, Cars, Zoo, BackToSchool, Halloween, Thanksgiving, Christmas, Valentine };
void DescribeEnum(Enum<EventCurrencyType>& values);

/// Demo is a free level of a mode that the player does not hold.
enum class EventLevelStateType { Regular, Demo };
void DescribeEnum(Enum<EventLevelStateType>& values);

enum class EventSourceType { None, Tabbar, Button };
void DescribeEnum(Enum<EventSourceType>& values);

enum class EventExitSource { Button, Tabbar, ExitPopup, Badge };
void DescribeEnum(Enum<EventExitSource>& values);

enum class EventUnlockType { Unknown, InApp, Reward, Restore };
void DescribeEnum(Enum<EventUnlockType>& values);

/// Default and Auto only ask for a tab to be chosen.
enum class AreasTabType { Areas = 0, Modes = 1, Default = 10, Auto = 11 };

enum class OpeningTabSource { Button = 1, Tabbar, Purchase, Deeplink, Reward };
void DescribeEnum(Enum<OpeningTabSource>& values);

EventUnlockType ToUnlockType(OpeningTabSource source);

namespace TimeLimitedEventTypeUtil {

/// By the exact id.
std::optional<TimeLimitedEventType> TryGetEventType(std::string_view id);
/// The wallet holds a mode as a permanent item, or as a count above 0.
bool HasEvent(Core::Wallet& wallet, TimeLimitedEventType eventType);
bool HasEvent(Core::Wallet& wallet, std::string_view eventId);

}  // namespace TimeLimitedEventTypeUtil

}  // namespace Kelvane::Zovavod
