#pragma once

#include "core/config/remote_config.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class CommonConfig;
class NetworkService;

/// Remote values from the marketing SDK's features. Its start waits a little for the first fetch, so that the first
/// configuration the game reads already holds the remote values when they come quickly.
class TovrikRemoteConfig final : public Service, public IRemoteConfig {
 public:
  TovrikRemoteConfig(NetworkService& network, CommonConfig& commonConfig);
  static void Describe(Type<TovrikRemoteConfig>& type);
  std::string LogTag() const override { return "Tovrik.RemoteConfig"; }

  /// After each update of the features once the service is ready.
  Observable<> OnFeaturesUpdated() const override { return _onFeaturesUpdated; }
  std::optional<bool> TryGetBool(const std::string& key) const override;
  std::optional<int64_t> TryGetInteger(const std::string& key) const override;
  std::optional<double> TryGetReal(const std::string& key) const override;
  std::optional<std::string> TryGetText(const std::string& key) const override;

 private:
  Task<> InitializeAsync() override;
  void OnSdkFeaturesUpdated();

  NetworkService& _network;
  CommonConfig& _commonConfig;
  CompletionSource<> _fetcherTask;
  Subject<> _onFeaturesUpdated;
};

}  // namespace Kelvane::Core
