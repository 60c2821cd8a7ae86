#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"

namespace Kelvane {

/// Knows which content is not on the device yet, and fetches it. A key is an address or a label.
class IAssetCatalog {
 public:
  virtual ~IAssetCatalog() = default;

  /// 0 when it is all on the device; nothing for a key that the catalogue does not know.
  virtual Task<std::optional<int64_t>> GetDownloadSize(std::string key) = 0;
  /// Reports the fraction done as it goes, and fails its task if the content cannot be had.
  virtual Task<> Download(std::string key, std::function<void(float)> progress) = 0;
  /// The ids of the catalogues that have a newer version; nothing when that cannot be found out.
  virtual Task<std::optional<std::vector<std::string>>> CheckForUpdates() = 0;
  virtual Task<bool> Update(std::vector<std::string> catalogs) = 0;
};

/// The catalogue of a game whose content all ships with it.
class ShippedAssetCatalog final : public IAssetCatalog {
 public:
  Task<std::optional<int64_t>> GetDownloadSize(std::string key) override;
  Task<> Download(std::string key, std::function<void(float)> progress) override;
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override;
  Task<bool> Update(std::vector<std::string> catalogs) override { return FromResult(catalogs.empty()); }
};

}  // namespace Kelvane
