/*
 * Packs a type and its data into a small JSON text and reads them back, with broken text giving
 * absent fields instead of an exception.
 */
#include "core/notifications/game_notification.hpp"

#include <nlohmann/json.hpp>

namespace Kelvane::Core {

void SetIntent(GameNotification& notification, std::string type, std::string data) {
  try {
    notification.Intent = nlohmann::ordered_json{{"Type", std::move(type)}, {"Data", std::move(data)}}.dump();
  } catch (const nlohmann::json::exception&) {
    // Dumping throws on text that is not valid UTF-8; the notification then carries no intent.
    notification.Intent.clear();
  }
}

NotificationIntent GetIntent(const GameNotification& notification) {
  const auto json = nlohmann::json::parse(notification.Intent, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return {};
  NotificationIntent intent;
  // A field that is missing or no string stays absent without affecting the other.
  if (const auto type = json.find("Type"); type != json.end() && type->is_string()) intent.Type = *type;
  if (const auto data = json.find("Data"); data != json.end() && data->is_string()) intent.Data = *data;
  return intent;
}

}  // namespace Kelvane::Core
