/*
 * Passes on the SDK's last sync time whenever a configuration has loaded, listening from a start
 * that follows the SDK's own.
 */
#include "core/campaigns/tovrik_server_time.hpp"

#include "core/campaigns/tovrik_initializer.hpp"
#include "core/marketing/main_thread_relay.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;

void TovrikServerTime::Describe(Type<TovrikServerTime>& type) {
  type.Bases<Service, IServerTimeSource>();
  RequireService<TovrikInitializer>(type);
}

Task<> TovrikServerTime::InitializeAsync() {
  // The SDK reports a loaded configuration from its own thread.
  AddDisposer(RelayToMainThread(TovrikManager::OnConfigLoaded(), [this] {
    // Without a platform the signal is dropped, and subscribers keep what they had.
    if (TovrikManager::Platform()) _onSync.OnNext(TovrikManager::LastContextSyncTime());
  }));
  return {};
}

}  // namespace Kelvane::Core
