#include <filesystem>

#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "sdk/facade_detail.hpp"
#include "sdk/tovrik_manager.hpp"

// The facade over the creative caches: remote first, then the copy shipped with the app.

namespace Kelvane::Tovrik {
namespace {

namespace fs = std::filesystem;

/// Keeps what an older version of the SDK downloaded. A folder that cannot be moved or deleted is left, and the SDK
/// starts all the same.
void MoveOldCacheFolder() {
  const fs::path data = Host::Current().DataFolder();
  const fs::path old = data / "kelvane.tovrik";
  const fs::path current = data / "com.kelvane.tovrik";
  std::error_code fault;
  if (!fs::exists(old, fault)) return;
  if (!fs::exists(current, fault)) {
    fs::rename(old, current, fault);
  } else {
    fs::remove_all(old, fault);
  }
  if (fault) TovrikManager::LogError("Can't move the old cache folder " + old.string() + ": " + fault.message());
}

}  // namespace

void Detail::ResetStorage() {}

void TovrikManager::Storage::Setup() { MoveOldCacheFolder(); }

}  // namespace Kelvane::Tovrik
