#include "core/analytics/analytics_backend.hpp"

#include <nlohmann/json.hpp>

#include "engine/describe/value_type.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

void JournalAnalyticsBackend::SendEvent(const std::string& name, const EventParameters& parameters) {
  Json values = Json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  Host::Current().JournalOf(_journal).Write({{"event", name}, {"params", values}});
}

void JournalAnalyticsBackend::SetUserProperties(const UserProperties& properties) {
  Json values = Json::object();
  for (const auto& [key, value] : properties) std::visit([&](const auto& typed) { values[key] = typed; }, value);
  Host::Current().JournalOf(_journal).Write({{"user_properties", values}});
}

void JournalAnalyticsBackend::SetUserId(const std::string& id) {
  Host::Current().JournalOf(_journal).Write({{"user_id", id}});
}

}  // namespace Kelvane::Core
