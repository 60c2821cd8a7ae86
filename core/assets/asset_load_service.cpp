/*
 * Keeps assets loaded by holding the tasks that loaded them, in one cache for the current module
 * and another that lasts until the full cleanup. A load first sees to it that the content is
 * downloaded and then reads it. Its task is cached while it may still be running, so that later
 * callers for the module can join it instead of starting again.
 */
#include "core/assets/asset_load_service.hpp"

#include <numeric>

#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "engine/assets/asset_catalog.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Core {

AssetLoadService::AssetLoadService(IModuleHistory& moduleHistory, NetworkService& network, IAssetCatalog& catalog)
    : _network(network), _catalog(catalog) {
  AddDisposer(moduleHistory.OnModuleUnloaded().Subscribe([this] { _moduleCache.clear(); }));
}

void AssetLoadService::Describe(Type<AssetLoadService>& type) {
  type.Bases<Service>();
  RequireService<NetworkService>(type);
}

Task<DownloadResult> AssetLoadService::TryDownloadAsync(std::string key, Progress progress) {
  if (!progress) progress = [](float) {};
  DownloadResult result = DownloadResult::Success;
  // A size of zero means that nothing is left to fetch, which counts as success even without a
  // network.
  if (co_await _catalog.GetDownloadSize(key) != 0) {
    try {
      if (_network.IsNetworkReachable()) {
        co_await _catalog.Download(key, progress);
      } else {
        result = DownloadResult::NoInternetError;
      }
    } catch (const Error& error) {
      LogError(fmt::format("Failed to download addressable: {}", error.what()));
      result = DownloadResult::UnknownError;
    }
  }
  progress(result == DownloadResult::Success ? 1 : 0);
  co_return result;
}

Task<DownloadResult> AssetLoadService::TryDownloadAsync(std::vector<std::string> keys, Progress progress) {
  const auto fractions = std::make_shared<std::vector<float>>(keys.size());
  std::vector<Task<DownloadResult>> downloads;
  for (size_t index = 0; index < keys.size(); ++index) {
    downloads.push_back(TryDownloadAsync(keys[index], [fractions, index, progress](float fraction) {
      (*fractions)[index] = fraction;
      // Reports the mean over all keys: with two keys, one at 0.5 and the other at 0, that is
      // 0.25.
      if (progress) progress(std::reduce(fractions->begin(), fractions->end()) / static_cast<float>(fractions->size()));
    }));
  }
  DownloadResult combined = DownloadResult::Success;
  for (const auto& download : downloads) {
    const DownloadResult result = co_await download;
    // The loop awaits the other downloads even after a failure, and the first failure in key order
    // wins, not the first in time.
    if (combined == DownloadResult::Success) combined = result;
  }
  co_return combined;
}

Task<> AssetLoadService::TryUnloadAsync(Utilities::AssetReference reference) {
  const std::string key = reference.ToString();
  const auto cached = _moduleCache.find(key);
  if (cached == _moduleCache.end()) co_return;
  // The wait holds its own copy of the task, since the cache may be cleared meanwhile; for the
  // same reason the entry is then erased by key and not through the iterator.
  co_await Task<>(cached->second.Load);
  _moduleCache.erase(key);
}

Task<bool> AssetLoadService::TryGetUpdatesAsync() {
  if (!_network.IsNetworkReachable()) co_return false;
  const auto catalogs = co_await _catalog.CheckForUpdates();
  if (!catalogs) co_return false;
  // An empty list means that the catalogues are current, which gives true without an update.
  co_return catalogs->empty() || co_await _catalog.Update(*catalogs);
}

void AssetLoadService::FullCleanup() {
  _moduleCache.clear();
  _otherCache.clear();
}

void AssetLoadService::Terminate() {
  FullCleanup();
  Service::Terminate();
}

AssetLoadService::Handle AssetLoadService::Load(const Utilities::AssetReference& reference, HandleBehavior behavior,
                                                const Progress& progress, std::function<std::any()> read) {
  const std::string key = reference.ToString();
  if (const auto cached = _moduleCache.find(key); cached != _moduleCache.end()) {
    if (!progress) return cached->second.Load;
    if (!cached->second.Load.IsCompleted()) return Follow(cached->second, progress);
    progress(1);
    return cached->second.Load;
  }
  // Shared between the running load and its cache entry, so that Follow can read the fraction for
  // callers who join late.
  const auto done = std::make_shared<float>(0.0f);
  const Handle handle = Fetch(
      reference.Address,
      [done, progress](float fraction) {
        *done = fraction;
        if (progress) progress(fraction);
      },
      std::move(read));
  (behavior == HandleBehavior::ClearOnModuleChange ? _moduleCache : _otherCache).emplace(key, Cached{handle, done});
  return handle;
}

AssetLoadService::Handle AssetLoadService::Follow(Cached running, Progress progress) {
  float reported = *running.Done;
  while (!running.Load.IsCompleted()) {
    if (*running.Done > reported) progress(reported = *running.Done);
    co_await NextFrame();
  }
  co_return co_await running.Load;
}

AssetLoadService::Handle AssetLoadService::Fetch(std::string key, Progress progress, std::function<std::any()> read) {
  // The read is tried whatever the download gave, and what it returns decides whether the caller
  // gets an asset.
  co_await TryDownloadAsync(std::move(key), std::move(progress));
  co_return read();
}

}  // namespace Kelvane::Core
