#pragma once

#include <any>
#include <functional>
#include <map>

#include "core/services/service.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class IAssetCatalog;
}  // namespace Kelvane

namespace Kelvane::Core {

class IModuleHistory;
class NetworkService;

enum class HandleBehavior { ClearOnQuit, ClearOnModuleChange };
enum class DownloadResult { Success, NoInternetError, UnknownError };

/// Fetches assets if need be, and keeps them loaded for the current module or for the whole run.
class AssetLoadService final : public Service {
 public:
  /// Takes fractions from 0 to 1. May be empty.
  using Progress = std::function<void(float)>;

  AssetLoadService(IModuleHistory& moduleHistory, NetworkService& network, IAssetCatalog& catalog);
  static void Describe(Type<AssetLoadService>& type);

  /// Null when it cannot be loaded. Content that is on the device is there without waiting.
  template <class T>
  Task<std::shared_ptr<const T>> LoadAsync(Utilities::AssetReference reference, HandleBehavior behavior,
                                           Progress progress = {}) {
    const Handle handle = Load(reference, behavior, progress, [reference] { return std::any(reference.TryLoad<T>()); });
    co_return std::any_cast<std::shared_ptr<const T>>(co_await handle);
  }

  Task<DownloadResult> TryDownloadAsync(std::string key, Progress progress = {});
  Task<DownloadResult> TryDownloadAsync(const Utilities::AssetReference& reference, Progress progress = {}) {
    return TryDownloadAsync(reference.Address, std::move(progress));
  }
  /// Side by side, with one combined progress. Gives the first result that is not a success.
  Task<DownloadResult> TryDownloadAsync(std::vector<std::string> keys, Progress progress = {});
  /// Lets go of an asset that was loaded for the module.
  Task<> TryUnloadAsync(Utilities::AssetReference reference);
  Task<bool> TryGetUpdatesAsync();
  void FullCleanup();
  /// Whether the asset, or the sub-object that the text form of a reference names, is kept loaded until the module
  /// changes.
  bool HoldsForModule(const std::string& key) const { return _moduleCache.contains(key); }

 private:
  /// A load, finished or not. Holding it keeps the asset.
  using Handle = Task<std::any>;
  /// A load with the fraction of its download reported so far.
  struct Cached {
    Handle Load;
    std::shared_ptr<float> Done;
  };

  void Terminate() override;
  /// Kept under the reference's text form, so that two sub-objects of one asset are two loads; what is downloaded is
  /// the asset's.
  Handle Load(const Utilities::AssetReference& reference, HandleBehavior behavior, const Progress& progress,
              std::function<std::any()> read);
  Handle Fetch(std::string key, Progress progress, std::function<std::any()> read);
  /// Waits for a running load, reporting each frame the fraction that it has reached when that has grown.
  static Handle Follow(Cached running, Progress progress);

  NetworkService& _network;
  IAssetCatalog& _catalog;
  std::map<std::string, Cached> _moduleCache;
  std::map<std::string, Cached> _otherCache;
};

}  // namespace Kelvane::Core
