#include "core/analytics/analytics_driver.hpp"

#include "core/config/config_service.hpp"

namespace Kelvane::Core {

// Requirements only name the services that start first, so their declarations are enough.
class Gdpr;
class SystemView;

void AnalyticsDriver::Describe(Type<AnalyticsDriver>& type) {
  type.Bases<Service>();
  // Nothing leaves the game before the player has been asked for consent.
  RequireService<SystemView, ConfigService, Gdpr>(type);
}

AnalyticsDriver::~AnalyticsDriver() = default;

void AnalyticsDriver::LogEvent(const AnalyticsEvent& event) {
  if (!_config.Enabled || State() == ServiceState::Failed) return;
  EventParameters parameters = event.GetParams();
  const auto filter = std::ranges::find(_config.EventsData, event.Name(), &AnalyticsDriverConfig::EventData::Name);
  if (filter != _config.EventsData.end()) {
    if (filter->FullyDisabled) return;
    for (const std::string& key : filter->DisabledParams) parameters.erase(key);
  }
  if (IsReady(State())) {
    SendEvent(event.Name(), parameters);
  } else {
    _pending.emplace_back(event.Name(), std::move(parameters));
  }
}

std::string AnalyticsDriver::GetParamsInfo(const EventParameters& parameters) {
  std::string info = "Parameters:";
  if (parameters.empty()) info += "\nEmpty";
  for (const auto& [key, value] : parameters) info += fmt::format("\n{}: {}", key, value);
  return info;
}

Task<> AnalyticsDriver::InitializeAsync() {
  const Disposable emptyQueue([this] { _pending.clear(); });
  if (!_config.Enabled) co_return;
  try {
    co_await InternalLoad();
    for (; !_pending.empty(); _pending.pop_front()) SendEvent(_pending.front().first, _pending.front().second);
  } catch (...) {
    LogError(fmt::format("Analytics failed to load. Skip all delayed events. Total count is: {}", _pending.size()));
    throw;
  }
}

}  // namespace Kelvane::Core
