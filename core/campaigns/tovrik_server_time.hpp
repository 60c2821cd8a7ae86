#pragma once

#include "core/network/network_time_service.hpp"

namespace Kelvane::Core {

/// The server's time as the marketing SDK measured it at its last sync, after every configuration it loads.
class TovrikServerTime final : public Service, public IServerTimeSource {
 public:
  static void Describe(Type<TovrikServerTime>& type);
  std::string LogTag() const override { return "Tovrik"; }

  Observable<std::optional<Tovrik::ContextSyncTime>> OnSync() const override { return _onSync; }

 private:
  Task<> InitializeAsync() override;

  Subject<std::optional<Tovrik::ContextSyncTime>> _onSync;
};

}  // namespace Kelvane::Core
