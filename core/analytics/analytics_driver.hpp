#pragma once

#include <deque>

#include "core/analytics/analytics_backend.hpp"
#include "core/analytics/analytics_config.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Filters events by its settings and sends them to one back end, keeping them in order until it has started. Abstract:
/// each back end has a driver class of its own.
class AnalyticsDriver : public Service {
 public:
  AnalyticsDriver(const AnalyticsDriverConfig& config, IAnalyticsBackend& backend)
      : _config(config), _backend(backend) {}
  ~AnalyticsDriver() override = 0;
  static void Describe(Type<AnalyticsDriver>& type);

  const AnalyticsDriverConfig& Config() const { return _config; }
  void LogEvent(const AnalyticsEvent& event);
  /// For a log: "Parameters:", then "Empty" or one "key: value" line for each.
  static std::string GetParamsInfo(const EventParameters& parameters);
  /// Straight to the back end.
  virtual void SetUserProperties(const UserProperties& properties) { _backend.SetUserProperties(properties); }

 protected:
  /// Prepares the back end.
  virtual Task<> InternalLoad() { return {}; }
  /// Sends one event now.
  virtual void SendEvent(const std::string& name, const EventParameters& parameters) {
    _backend.SendEvent(name, parameters);
  }
  IAnalyticsBackend& Backend() const { return _backend; }

 private:
  Task<> InitializeAsync() override;

  const AnalyticsDriverConfig& _config;
  IAnalyticsBackend& _backend;
  std::deque<std::pair<std::string, EventParameters>> _pending;
};

}  // namespace Kelvane::Core
