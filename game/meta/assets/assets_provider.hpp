#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "game/analytics/crash_keys.hpp"
#include "game/data/meta/download_result.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class IAssetCatalog;
}

namespace Kelvane::Core {
class ICrashHandler;
class NetworkService;
class UserInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class PopupsController;

/// The one way to the farm's downloadable content: loads that are held until unloaded, cache tests, downloads that end
/// in a `DownloadResult`, the download behind the area loader with the no-connection popup, and the catalogue check.
class AssetsProvider final : public Object {
 public:
  using Progress = std::function<void(float)>;

  AssetsProvider(Core::NetworkService& networkService, PopupsController& popupsController, IAssetCatalog& catalog,
                 Core::UserInfo& userInfo, Core::ICrashHandler* crashHandler);
  AssetsProvider(const AssetsProvider&) = delete;
  AssetsProvider& operator=(const AssetsProvider&) = delete;
  ~AssetsProvider() { Dispose(); }

  /// True when the check, and any update, went without error.
  Task<bool> TryGetUpdates();

  /// Downloads what the asset needs when it is not on the device, then loads it; empty when that fails.
  template <class T>
  Task<std::shared_ptr<const T>> TryLoad(Utilities::AssetReference reference, Progress progress = {}) {
    const std::string key = reference.Address;
    if (co_await IsCached(key)) {
      if (progress) progress(1);
    } else {
      co_await Download(key, progress);
    }
    co_return Load<T>(reference);
  }

  /// Empty on failure, which is logged. Each load holds the asset once more, and the caller's record gets the
  /// reference.
  template <class T>
  std::shared_ptr<const T> Load(const Utilities::AssetReference& reference,
                                std::vector<Utilities::AssetReference>* loaded = nullptr) {
    const std::string key = reference.Address;
    SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastAddressableLoad), key);
    try {
      std::shared_ptr<const T> asset = Assets::Current().Load<T>(key);
      _handles[key].push_back(asset);
      if (loaded) loaded->push_back(reference);
      return asset;
    } catch (const std::exception&) {
      LogError("Failed to load asset async by key '" + key + "'", std::current_exception());
      return nullptr;
    }
  }

  /// Lets go of the oldest hold of the reference's key.
  void TryUnload(const Utilities::AssetReference& reference);
  /// How many holds the key has.
  size_t HoldsOf(const std::string& key) const;

  Task<bool> IsCached(std::string key);
  /// As `IsCached`, answered now: false when the catalogue cannot tell at once.
  bool IsCachedSync(const std::string& key);
  bool IsCachedSync(const std::vector<std::string>& keys);
  /// All of them; true for none.
  Task<bool> IsCached(std::vector<std::string> keys);

  /// Without a cache test first.
  Task<DownloadResult> Download(std::string key, Progress progress = {});
  /// Only what is not on the device.
  Task<DownloadResult> TryDownload(std::string key, Progress progress = {});
  /// Side by side, with the mean of their progress; the first result in key order that is not a success.
  Task<DownloadResult> TryDownload(std::vector<std::string> keys, Progress progress = {});
  /// Behind the area loader, retried through the no-connection popup: true once it is all on the device, false when
  /// the player gives up, which at game start they cannot.
  Task<bool> TryDownloadWithPopup(std::vector<std::string> keys, bool isGameStart);

  /// Removes the cached bundles that no catalogue names. The shipped catalogue caches nothing, so there are none.
  Task<> RemoveMissedBundles();

  /// The player's country: the device's, then what the player's info says.
  std::string RegionCode;

  void Dispose() { _userInfoDisposable.Dispose(); }

 private:
  void SetCustomKey(const std::string& key, const std::string& value) const;
  void LogError(const std::string& text, const std::exception_ptr& error) const;

  Core::NetworkService& _networkService;
  PopupsController& _popupsController;
  IAssetCatalog& _catalog;
  Core::ICrashHandler* _crashHandler;
  std::map<std::string, std::deque<std::shared_ptr<const void>>, std::less<>> _handles;
  Disposable _userInfoDisposable;
};

}  // namespace Kelvane::Zovavod
