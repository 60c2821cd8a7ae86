/*
 * Offers one button that registers a sample notification with the service and leaves the menu
 * open.
 */
#include "tools/debug/pages/notifications_entry.hpp"

#include <fmt/format.h>

#include "core/notifications/notification_service.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

void NotificationsEntry::SendFlexible() {
  _notifications.RegisterFlexibleNotification("rate.review.title", "rate.review.title",
                                              std::chrono::seconds(FlexibleSeconds), "sample_notification");
}

DebugEntryResult NotificationsEntry::Draw(Utilities::Prefs&) {
  // The caption takes its number from the constant that SendFlexible passes on, so it reads "Send
  // flexible in 5 s" and follows any change to it.
  if (GUITools::Button(fmt::format("Send flexible in {} s", FlexibleSeconds))) SendFlexible();
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
