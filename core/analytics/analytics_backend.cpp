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

namespace {

Json ToJson(const OrderedMap<std::string, UserProperty>& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& typed) { json[key] = typed; }, value);
  return json;
}

}  // namespace

void JournalAnalyticsBackend::SendEvent(const std::string& name, const TypedParameters& parameters) {
  Host::Current().JournalOf(_journal).Write({{"event", name}, {"params", ToJson(parameters)}});
}

void JournalAnalyticsBackend::SetUserProperties(const UserProperties& properties) {
  Host::Current().JournalOf(_journal).Write({{"user_properties", ToJson(properties)}});
}

void JournalAnalyticsBackend::SetUserId(const std::string& id) {
  Host::Current().JournalOf(_journal).Write({{"user_id", id}});
}

}  // namespace Kelvane::Core
