/*
 * Folds two inputs, the `ForceDisabled` switch and the host's own answer, into one reactive state.
 * A direct question refreshes that state before reading it, and a frame callback refreshes it once
 * five seconds have passed since the last refresh.
 */
#include "core/network/network_service.hpp"

#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

class SystemView;

namespace {

constexpr double MaxUpdateInterval = 5;

}  // namespace

void NetworkService::Describe(Type<NetworkService>& type) {
  type.Bases<Service>();
  RequireService<SystemView>(type);
}

bool NetworkService::IsNetworkReachable() {
  UpdateNetwork();
  return _reachability.Value() == NetworkState::Reachable;
}

Task<> NetworkService::InitializeAsync() {
  UpdateNetwork();
  AddDisposer(FrameLoop::Current().Every(FramePhase::Update, [this] {
    if (Time::Real() >= _lastUpdate + MaxUpdateInterval) UpdateNetwork();
  }));
  return {};
}

void NetworkService::UpdateNetwork() {
  // Stamped by direct questions too, so each one puts off the periodic check.
  _lastUpdate = Time::Real();
  const bool online = !ForceDisabled && Host::Current().IsNetworkReachable();
  _reachability.Set(online ? NetworkState::Reachable : NetworkState::NotReachable);
}

}  // namespace Kelvane::Core
