#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane {

/// Knows which content is not on the device yet, and fetches it. A key is an address or a label.
class IAssetCatalog {
 public:
  virtual ~IAssetCatalog() = default;

  /// 0 when it is all on the device; nothing for a key that the catalogue does not know.
  virtual Task<std::optional<int64_t>> GetDownloadSize(std::string key) = 0;
  /// The same, answered before it returns, however long that takes.
  virtual std::optional<int64_t> GetDownloadSizeSync(const std::string& key) = 0;
  /// Reports the fraction done as it goes, and fails its task if the content cannot be had.
  virtual Task<> Download(std::string key, std::function<void(float)> progress) = 0;
  /// The ids of the catalogues that have a newer version; nothing when that cannot be found out.
  virtual Task<std::optional<std::vector<std::string>>> CheckForUpdates() = 0;
  virtual Task<bool> Update(std::vector<std::string> catalogs) = 0;

  /// Whether the cache of downloaded content can be used yet, and the folder that it writes to; none without one.
  virtual bool IsCacheReady() const { return true; }
  virtual std::filesystem::path CacheFolder() const { return {}; }
  /// Deletes the downloaded content that no current catalogue names; fails its task when that cannot be done.
  virtual Task<> RemoveMissedContent() { return {}; }
  /// How many web requests it makes at once; nothing when it cannot say.
  virtual std::optional<int> MaxConcurrentRequests() const { return std::nullopt; }
  virtual void SetMaxConcurrentRequests(int) {}
};

/// The labels that the shipped content is known by besides its addresses and folders, as "catalog.json" names them.
struct ShippedLabels {
  static void Describe(Type<ShippedLabels>& type);

  std::map<std::string, std::vector<std::string>, std::less<>> Labels;
};

/// The catalogue of a game whose content all ships with it: it knows the assets' addresses and folders and the labels
/// of "catalog.json", all of them on the device.
class ShippedAssetCatalog final : public IAssetCatalog {
 public:
  Task<std::optional<int64_t>> GetDownloadSize(std::string key) override;
  std::optional<int64_t> GetDownloadSizeSync(const std::string& key) override;
  Task<> Download(std::string key, std::function<void(float)> progress) override;
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override;
  Task<bool> Update(std::vector<std::string> catalogs) override { return FromResult(catalogs.empty()); }
};

}  // namespace Kelvane
