/*
 * Hands out typed values from the SDK's features and holds back its own start until the first
 * update or a timeout. One SDK signal drives both sides: during the start it completes the task
 * being waited on, and once the service is ready it goes on to the subscribers. Values are not
 * cached here, so each lookup reads what the SDK holds at that moment.
 */
#include "core/campaigns/tovrik_remote_config.hpp"

#include <fmt/format.h>

#include "core/campaigns/tovrik_initializer.hpp"
#include "core/config/common_config.hpp"
#include "core/network/network_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Features = Tovrik::TovrikManager::Features;

namespace {

// Turns an SDK lookup that returns a bool and fills an out parameter into an optional, so a
// missing key can be told from a stored 0 or false.
template <class T, class Lookup>
std::optional<T> Find(Lookup lookup, const std::string& key) {
  T value{};
  return lookup(key, value) ? std::optional(value) : std::nullopt;
}

void LogFetchError(std::string_view message) { Log::Error(fmt::format("[Tovrik.RemoteConfig]: {}", message)); }

}  // namespace

TovrikRemoteConfig::TovrikRemoteConfig(NetworkService& network, CommonConfig& commonConfig)
    : _network(network), _commonConfig(commonConfig) {
  Disposers().Add(Features::OnFeaturesUpdated().Subscribe([this] { OnSdkFeaturesUpdated(); }));
}

void TovrikRemoteConfig::Describe(Type<TovrikRemoteConfig>& type) {
  type.Bases<Service, IRemoteConfig>();
  RequireService<TovrikInitializer, NetworkService>(type);
}

std::optional<bool> TovrikRemoteConfig::TryGetBool(const std::string& key) const {
  return Find<bool>(&Features::TryGetBool, key);
}
std::optional<int64_t> TovrikRemoteConfig::TryGetInteger(const std::string& key) const {
  return Find<int64_t>(&Features::TryGetLong, key);
}
std::optional<double> TovrikRemoteConfig::TryGetReal(const std::string& key) const {
  return Find<double>(&Features::TryGetDouble, key);
}
std::optional<std::string> TovrikRemoteConfig::TryGetText(const std::string& key) const {
  return Find<std::string>(&Features::TryGetString, key);
}

void TovrikRemoteConfig::OnSdkFeaturesUpdated() {
  if (State() == ServiceState::Ready) {
    _onFeaturesUpdated.OnNext();
  } else if (State() == ServiceState::Initializing) {
    // More than one update can come during the start; the Try form lets the later ones pass
    // without effect.
    _fetcherTask.TrySetResult();
  }
}

Task<> TovrikRemoteConfig::InitializeAsync() {
  // With no network the wait is skipped, so an offline start does not cost the timeout.
  if (!_network.IsNetworkReachable()) {
    // The game starts on its shipped values; the error tells whoever reads the log why no campaign came.
    if (!Features::IsCurrentFeaturesParsed())
      LogFetchError("Won't wait for config fetch because there is no internet connection - use default config");
    _fetcherTask.TrySetResult();
    co_return;
  }
  const bool fetched =
      co_await FinishesWithin(_fetcherTask.GetTask(), _commonConfig.RemoteConfigTimeout, Clock::Scaled);
  // A timeout is an error only when no features have been parsed; otherwise the lookups already
  // have values to answer with.
  if (!fetched && !Features::IsCurrentFeaturesParsed()) LogFetchError("Config fetching timeout - use default config");
}

}  // namespace Kelvane::Core
