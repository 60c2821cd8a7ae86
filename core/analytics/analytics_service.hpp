#pragma once

#include <map>
#include <typeindex>

#include "core/analytics/analytics_backend.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsConfig;
class AnalyticsDriver;
class AnalyticsProfile;
class CommonProfile;
class UserInfo;

/// The one entry for analytics events and user properties, which it hands to every driver.
class AnalyticsService final : public Service {
 public:
  AnalyticsService(UserInfo& user, std::vector<AnalyticsDriver*> drivers, AnalyticsConfig& config,
                   AnalyticsProfile& profile, CommonProfile& common)
      : _user(user), _drivers(std::move(drivers)), _config(config), _profile(profile), _common(common) {}
  static void Describe(Type<AnalyticsService>& type);
  std::string LogTag() const override { return "Analytics"; }

  void LogEvent(const AnalyticsEvent& event);
  /// To each driver the properties that its settings list, straight to its back end: switched off or not yet started.
  void LogUserProperties(const UserProperties& properties) const;

  /// Adds a parameter to every event of exactly this class, in place of the event's own of that name.
  template <class EventClass>
  void UpdateParams(const std::string& name, EventValue value) {
    _customParameters[typeid(EventClass)][name] = std::move(value.Text);
  }
  template <class EventClass>
  void RemoveParams(const std::string& name) {
    _customParameters[typeid(EventClass)].erase(name);
  }

 private:
  Task<> InitializeAsync() override;

  UserInfo& _user;
  std::vector<AnalyticsDriver*> _drivers;
  AnalyticsConfig& _config;
  AnalyticsProfile& _profile;
  CommonProfile& _common;
  std::map<std::type_index, EventParameters> _customParameters;
};

}  // namespace Kelvane::Core
