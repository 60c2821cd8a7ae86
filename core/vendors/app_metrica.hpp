#pragma once

#include <string>

#include "core/common/binding_ids.hpp"
#include "core/services/service.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Node;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsConfig;
class NetworkService;
class UserInfo;

/// What the second analytics library is started with.
struct AppMetricaActivation {
  std::string ApiKey;
  bool CrashReporting = true;
  uint32_t SessionTimeoutSec = 10;
  bool LocationTracking = false;
  bool HandleFirstActivationAsUpdate = false;
  bool StatisticsSending = true;
  bool Logs = false;
};

/// The second analytics library's start, by the one call the game makes.
class IAppMetricaSdk {
 public:
  virtual ~IAppMetricaSdk() = default;
  virtual void Activate(const AppMetricaActivation& activation) = 0;
};

/// Notes the start in the journal "appmetrica", with whether a key was given but never the key.
class DesktopAppMetricaSdk final : public IAppMetricaSdk {
 public:
  void Activate(const AppMetricaActivation& activation) override;
  bool IsActivated() const { return _activated; }

 private:
  bool _activated = false;
};

/// The library's component on its scene object: it starts the library when the object becomes active.
class AppMetricaActivator final : public Component {
 public:
  static void Describe(Type<AppMetricaActivator>& type);
  void Set(IAppMetricaSdk& sdk, AppMetricaActivation activation) { _sdk = &sdk, _activation = std::move(activation); }

 protected:
  void OnEnable() override;

 private:
  IAppMetricaSdk* _sdk = nullptr;
  AppMetricaActivation _activation;
  bool _activated = false;
};

/// Starts the second analytics library from the analytics settings, outside the editor.
class AppMetricaController final : public Service {
 public:
  /// The user's id reaches the library through the analytics driver.
  AppMetricaController(AnalyticsConfig& config, UserInfo& /*user*/, NetworkService& network, IAppMetricaSdk& sdk,
                       Named<Node, Ids::RootTransform> root)
      : _config(config), _network(network), _sdk(sdk), _root(root) {}
  static void Describe(Type<AppMetricaController>& type);
  std::string LogTag() const override { return "AppMetrica"; }

 private:
  Task<> InitializeAsync() override;

  AnalyticsConfig& _config;
  NetworkService& _network;
  IAppMetricaSdk& _sdk;
  Node& _root;
};

}  // namespace Kelvane::Core
