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
#include "game/data/meta/held_assets.hpp"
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
class AssetsProvider final : public Object, public IHeldAssets {
 public:
  using Progress = std::function<void(float)>;

  AssetsProvider(Core::NetworkService& networkService, PopupsController& popupsController, IAssetCatalog& catalog,
                 Core::UserInfo& userInfo, Core::ICrashHandler* crashHandler);
  AssetsProvider(const AssetsProvider&) = delete;
  AssetsProvider& operator=(const AssetsProvider&) = delete;
  ~AssetsProvider() { Dispose(); }

  /// True when the check, and any update, went without error.
  Task<bool> TryGetUpdates();

  /// Request slots added to the catalogue's limit while loads are started.
  static constexpr int RequestsOffset = 100;

  /// Downloads what the asset needs when it is not on the device, then loads it; empty when that fails.
  template <class T>
  Task<std::shared_ptr<const T>> TryLoad(Utilities::AssetReference reference, Progress progress = {}) {
    const std::string key = reference.Address;
    if (co_await IsCached(key)) {
      if (progress) progress(1);
    } else {
      co_await Download(key, progress);
    }
    co_return co_await Load<T>(reference);
  }

  /// Empty on failure, which is logged. Each load holds the asset once more, and the caller's record gets the
  /// reference.
  template <class T>
  Task<std::shared_ptr<const T>> Load(Utilities::AssetReference reference,
                                      std::vector<Utilities::AssetReference>* loaded = nullptr) {
    SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastAddressableLoad), reference.Address);
    SetMaxRequests(_maxRequests + RequestsOffset);
    std::shared_ptr<const T> asset = Start<T>(reference, loaded, "Failed to load asset async by key '");
    SetMaxRequests(_maxRequests - RequestsOffset);
    co_return asset;
  }
  /// In the references' order, with an empty entry for each that failed.
  template <class T>
  Task<std::vector<std::shared_ptr<const T>>> Load(std::vector<Utilities::AssetReference> references,
                                                   std::vector<Utilities::AssetReference>* loaded = nullptr) {
    SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastAddressableLoad), KeysOf(references));
    const int raise = static_cast<int>(references.size()) + RequestsOffset;
    SetMaxRequests(_maxRequests + raise);
    std::vector<std::shared_ptr<const T>> assets;
    for (const Utilities::AssetReference& reference : references)
      assets.push_back(Start<T>(reference, loaded, "Failed to load asset async by key '"));
    SetMaxRequests(_maxRequests - raise);
    co_return assets;
  }
  /// As `Load`, done before it returns.
  template <class T>
  std::shared_ptr<const T> LoadSync(const Utilities::AssetReference& reference,
                                    std::vector<Utilities::AssetReference>* loaded = nullptr) {
    SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastAddressableLoadSync), reference.Address);
    SetMaxRequests(_maxRequests + RequestsOffset);
    std::shared_ptr<const T> asset = Start<T>(reference, loaded, "Failed to load asset sync by key '");
    SetMaxRequests(_maxRequests - RequestsOffset);
    return asset;
  }
  /// One after the other; the limit is back where it was before the last of them is waited for.
  template <class T>
  std::vector<std::shared_ptr<const T>> LoadSync(const std::vector<Utilities::AssetReference>& references,
                                                 std::vector<Utilities::AssetReference>* loaded = nullptr) {
    SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastAddressableLoadSync), KeysOf(references));
    if (references.empty()) return {};
    SetMaxRequests(_maxRequests + static_cast<int>(references.size()) + RequestsOffset);
    std::vector<std::shared_ptr<const T>> assets;
    for (size_t index = 0; index < references.size(); ++index) {
      const bool last = index + 1 == references.size();
      assets.push_back(Start<T>(references[index], loaded, "Failed to load one of assets sync by key '",
                                [this, last] { SetMaxRequests(_maxRequests - 1 - (last ? RequestsOffset : 0)); }));
    }
    return assets;
  }

  std::shared_ptr<const Sprite> LoadSpriteSync(const Utilities::AssetReference& reference,
                                               std::vector<Utilities::AssetReference>* loaded) override {
    return LoadSync<Sprite>(reference, loaded);
  }
  Task<std::shared_ptr<const Template>> LoadTemplate(Utilities::AssetReference reference) override;
  void TryUnload(const Utilities::AssetReference& reference) override;
  /// How many holds the key has.
  size_t HoldsOf(const std::string& key) const;

  Task<bool> IsCached(std::string key);
  /// As `IsCached`, answered before it returns.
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

  /// Once the catalogue's cache is ready, removes the cached content that no catalogue names.
  Task<> RemoveMissedBundles();

  /// The player's country: the device's, then what the player's info says.
  std::string RegionCode;

  void Dispose() { _userInfoDisposable.Dispose(); }

 private:
  /// Loads one asset, or the sub-object that the reference names, and holds it under the asset's key, or logs why
  /// not; `started` runs once the load has begun.
  template <class T>
  std::shared_ptr<const T> Start(const Utilities::AssetReference& reference,
                                 std::vector<Utilities::AssetReference>* loaded, std::string_view failure,
                                 const std::function<void()>& started = {}) {
    const std::string& key = reference.Address;
    std::shared_ptr<const T> asset;
    std::exception_ptr error;
    try {
      asset = reference.Load<T>();
    } catch (const std::exception&) {
      error = std::current_exception();
    }
    if (started) started();
    if (!asset) {
      LogError(fmt::format("{}{}'", failure, reference.ToString()), error);
      return nullptr;
    }
    _handles[key].push_back(asset);
    if (loaded) loaded->push_back(reference);
    return asset;
  }
  static std::string KeysOf(const std::vector<Utilities::AssetReference>& references);
  void SetMaxRequests(int count);
  void SetCustomKey(const std::string& key, const std::string& value) const;
  void LogError(const std::string& text, const std::exception_ptr& error) const;

  Core::NetworkService& _networkService;
  PopupsController& _popupsController;
  IAssetCatalog& _catalog;
  Core::ICrashHandler* _crashHandler;
  std::map<std::string, std::deque<std::shared_ptr<const void>>, std::less<>> _handles;
  /// The catalogue's limit of web requests at once, as the provider last set it.
  int _maxRequests = 3;
  Disposable _userInfoDisposable;
};

}  // namespace Kelvane::Zovavod
