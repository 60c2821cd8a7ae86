/*
 * Starts the analytics library through a scene object, outside the editor only. The controller
 * copies the settings into an activator component on an inactive node; making the node active runs
 * OnEnable, which calls the SDK once. The desktop SDK merely writes the settings it was given to a
 * journal.
 */
#include "core/vendors/app_metrica.hpp"

#include <nlohmann/json.hpp>

#include "core/analytics/analytics_config.hpp"
#include "core/common/build_info.hpp"
#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/network/network_service.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {

void DesktopAppMetricaSdk::Activate(const AppMetricaActivation& activation) {
  _activated = true;
  // The key goes in as a yes or no, so the journal can be read without exposing it.
  Host::Current()
      .JournalOf("appmetrica")
      .Write({{"call", "activate"},
              {"api_key_set", !activation.ApiKey.empty()},
              {"crash_reporting", activation.CrashReporting},
              {"session_timeout", activation.SessionTimeoutSec},
              {"location_tracking", activation.LocationTracking},
              {"first_activation_as_update", activation.HandleFirstActivationAsUpdate},
              {"statistics_sending", activation.StatisticsSending},
              {"logs", activation.Logs}});
}

void AppMetricaActivator::Describe(Type<AppMetricaActivator>& type) { type.Bases<Component>(); }

void AppMetricaActivator::OnEnable() {
  // Without Set there is no library to start, and a node switched off and on again must not start
  // it twice.
  if (_activated || !_sdk) return;
  _activated = true;
  _sdk->Activate(_activation);
}

void AppMetricaController::Describe(Type<AppMetricaController>& type) {
  type.Bases<Service>();
  RequireService<ConfigService, UserInfo, NetworkService>(type);
}

Task<> AppMetricaController::InitializeAsync() {
  if (Host::Current().Platform() == RuntimePlatform::Editor) return {};
  const AppMetricaConfig& config = _config.AppMetricaDriverData;
  // Created inactive because OnEnable needs what Set stores. On an active node it could run first,
  // find no SDK and return without starting anything.
  Node& node = _root.CreateChild("AppMetrica", /*active=*/false);
  // All settings come from the configuration except Logs, which follows the kind of build.
  node.AddComponent<AppMetricaActivator>().Set(_sdk,
                                               {.ApiKey = config.ApiKey,
                                                .CrashReporting = config.ExceptionsReporting,
                                                .SessionTimeoutSec = config.SessionTimeoutSec,
                                                .LocationTracking = config.LocationTracking,
                                                .HandleFirstActivationAsUpdate = config.HandleFirstActivationAsUpdate,
                                                .StatisticsSending = config.StatisticsSending,
                                                .Logs = BuildInfo::IsDevelopment()});
  // This is the actual start, so it has to come after Set.
  node.SetActive(true);
  // The library follows the network by itself; the subscription only keeps it informed of a start.
  AddDisposer(_network.Reachability().Subscribe([](NetworkService::NetworkState) {}));
  return {};
}

}  // namespace Kelvane::Core
