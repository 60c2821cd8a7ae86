#pragma once

#include "core/analytics/analytics_driver.hpp"

namespace Kelvane::Core {

class UserInfo;

/// The ids of the back ends.
namespace Vendors {
inline constexpr FixedText Tovrik = "tovrik";
inline constexpr FixedText Firebase = "firebase";
inline constexpr FixedText AppMetrica = "appmetrica";
}  // namespace Vendors

/// The marketing SDK, which takes every event as a custom event, and three user properties as the game's state.
class TovrikDriver final : public AnalyticsDriver {
 public:
  static constexpr std::string_view GameModeKey = "game_mode";
  static constexpr std::string_view LevelKey = "level";
  static constexpr std::string_view MaxLevelKey = "max_level";

  TovrikDriver(AnalyticsConfig& config, Named<IAnalyticsBackend, Vendors::Tovrik> backend)
      : AnalyticsDriver(config.TovrikDriverData, backend) {}
  static void Describe(Type<TovrikDriver>& type);
  std::string LogTag() const override { return "Tovrik"; }

  void SetUserProperties(const UserProperties& properties) override;

 private:
  void SendEvent(const std::string& name, const EventParameters& parameters) override;
};

/// Takes user properties as texts.
class FirebaseDriver final : public AnalyticsDriver {
 public:
  FirebaseDriver(AnalyticsConfig& config, Named<IAnalyticsBackend, Vendors::Firebase> backend)
      : AnalyticsDriver(config.FirebaseDriverData, backend) {}
  static void Describe(Type<FirebaseDriver>& type);
  std::string LogTag() const override { return "Firebase"; }

  void SetUserProperties(const UserProperties& properties) override;
  /// Past the switch, the filter and the queue, for revenue reports.
  void SendEventInternal(const std::string& name, const TypedParameters& parameters) {
    Backend().SendEvent(name, parameters);
  }

 private:
  Task<> InternalLoad() override;
};

/// Takes user properties as a typed profile, with the user's id.
class AppMetricaDriver final : public AnalyticsDriver {
 public:
  AppMetricaDriver(AnalyticsConfig& config, Named<IAnalyticsBackend, Vendors::AppMetrica> backend, UserInfo& user)
      : AnalyticsDriver(config.AppMetricaDriverData, backend), _user(user) {}
  static void Describe(Type<AppMetricaDriver>& type);
  std::string LogTag() const override { return "AppMetrica"; }

  void SetUserProperties(const UserProperties& properties) override;

 private:
  Task<> InternalLoad() override;

  UserInfo& _user;
};

}  // namespace Kelvane::Core
