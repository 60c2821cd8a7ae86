#include "engine/assets/asset_catalog.hpp"

#include "engine/assets/assets.hpp"

namespace Kelvane {
namespace {

bool Ships(const std::string& key) {
  const Assets& assets = Assets::Current();
  return assets.Exists(key) || (!key.empty() && !assets.List(key).empty());
}

}  // namespace

Task<std::optional<int64_t>> ShippedAssetCatalog::GetDownloadSize(std::string key) {
  co_return Ships(key) ? std::optional<int64_t>(0) : std::nullopt;
}

Task<> ShippedAssetCatalog::Download(std::string key, std::function<void(float)>) {
  if (!Ships(key)) throw AssetError(fmt::format("Asset \"{}\" does not exist", key));
  co_return;
}

Task<std::optional<std::vector<std::string>>> ShippedAssetCatalog::CheckForUpdates() {
  co_return std::vector<std::string>();
}

}  // namespace Kelvane
