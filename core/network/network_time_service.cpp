#include "core/network/network_time_service.hpp"

#include "engine/async/time.hpp"

namespace Kelvane::Core {

void NetworkTimeService::Describe(Type<NetworkTimeService>& type) {
  type.Bases<Service>();
  RequireServiceIfBound<IServerTimeSource>(type);
}

DateTime NetworkTimeService::UtcNow() const { return Time::UtcNow() + NetworkTimeDelta(); }

Task<> NetworkTimeService::InitializeAsync() {
  if (_source) AddDisposer(_source->OnSync().Subscribe([this](const auto& sync) { OnTovrikSync(sync); }));
  return {};
}

void NetworkTimeService::OnTovrikSync(const std::optional<Tovrik::ContextSyncTime>& sync) {
  _delta.reset();
  if (sync && sync->LocalTimeMillis != 0 && sync->RemoteTimeMillis != 0) {
    _delta = std::chrono::milliseconds(sync->RemoteTimeMillis - sync->LocalTimeMillis);
  }
  _isProtected.Set(_delta.has_value());
}

}  // namespace Kelvane::Core
