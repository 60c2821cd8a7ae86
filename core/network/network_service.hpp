#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Whether the device is online. The platform is asked at every question, so that a purchase or a download tapped just
/// after the network went finds it gone, and at least every five seconds for those who watch the state.
class NetworkService final : public Service {
 public:
  enum class NetworkState { Reachable, NotReachable };

  static void Describe(Type<NetworkService>& type);
  std::string LogTag() const override { return "Network"; }

  ReadOnlyReactiveProperty<NetworkState> Reachability() const { return _reachability; }
  bool IsNetworkReachable();

  /// Counts the device as offline.
  bool ForceDisabled = false;

 private:
  Task<> InitializeAsync() override;
  void UpdateNetwork();

  ReactiveProperty<NetworkState> _reachability{NetworkState::NotReachable};
  double _lastUpdate = -1;
};

}  // namespace Kelvane::Core
