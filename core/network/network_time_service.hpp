#pragma once

#include "core/services/service.hpp"
#include "engine/base/date_time.hpp"
#include "sdk/model/backend_records.hpp"

namespace Kelvane::Core {

/// Whoever syncs with the back end and so learns its time.
class IServerTimeSource {
 public:
  virtual ~IServerTimeSource() = default;
  /// At every sync, with its record if there is one.
  virtual Observable<std::optional<Tovrik::ContextSyncTime>> OnSync() const = 0;
};

/// The time by the server's clock, for features that a changed device clock must not fool.
class NetworkTimeService final : public Service {
 public:
  explicit NetworkTimeService(IServerTimeSource* source) : _source(source) {}
  /// Before the service's own disposers run, which come after its members have gone.
  ~NetworkTimeService() override { _resync.Cancel(); }
  static void Describe(Type<NetworkTimeService>& type);

  DateTime UtcNow() const;
  /// The server's lead over the device at the last sync; zero without one.
  TimeSpan NetworkTimeDelta() const { return _delta.value_or(TimeSpan()); }
  bool IsTovrikHasTimeData() const { return _delta.has_value(); }

  /// From a usable sync until `MarkAsUnprotected`.
  ReadOnlyReactiveProperty<bool> IsNetworkTimeProtected() const { return _isProtected; }
  /// The device's clock may have been changed since the last sync. The offset stays. In the editor, which has no
  /// server to sync with again, the last sync is taken again after `EditorResyncSeconds`.
  void MarkAsUnprotected();

  static constexpr float EditorResyncSeconds = 3;

 private:
  Task<> InitializeAsync() override;
  void OnTovrikSync(const std::optional<Tovrik::ContextSyncTime>& sync);
  Task<> SyncAgain(CancellationToken token);

  IServerTimeSource* _source;
  std::optional<Tovrik::ContextSyncTime> _lastSync;
  std::optional<TimeSpan> _delta;
  ReactiveProperty<bool> _isProtected;
  /// The editor's wait to take the last sync again.
  CancellationSource _resync;
};

}  // namespace Kelvane::Core
