/*
 * Keeps the difference between server and device time from the last sync and adds it to the device
 * clock on request. Each sync record replaces that offset and decides whether the time counts as
 * protected, while withdrawing the protection leaves the offset alone.
 */
#include "core/network/network_time_service.hpp"

#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/runtime_platform.hpp"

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

void NetworkTimeService::MarkAsUnprotected() {
  _isProtected.Set(false);
  if (IsEditor(Host::Current().Platform())) SyncAgain(_resync.Renew()).Forget();
}

Task<> NetworkTimeService::SyncAgain(CancellationToken token) {
  if (!co_await Delay(EditorResyncSeconds, Clock::Unscaled, token).UnlessCanceled()) co_return;
  OnTovrikSync(_lastSync);
}

void NetworkTimeService::OnTovrikSync(const std::optional<Tovrik::ContextSyncTime>& sync) {
  _lastSync = sync;
  // Dropped first, so that a sync without a usable record leaves no stale offset behind.
  _delta.reset();
  if (sync && sync->LocalTimeMillis != 0 && sync->RemoteTimeMillis != 0) {
    // Remote 10,000 and local 7,000 give +3,000 ms, so `UtcNow` runs three seconds ahead of the
    // device.
    _delta = std::chrono::milliseconds(sync->RemoteTimeMillis - sync->LocalTimeMillis);
  }
  // The editor has no server to ask, and its clock counts as the server's.
  _isProtected.Set(_delta.has_value() || IsEditor(Host::Current().Platform()));
}

}  // namespace Kelvane::Core
