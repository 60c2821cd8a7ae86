/*
 * Answers catalogue questions for content that is already on the device. A key counts as known
 * when it is an asset's address, a folder with files in it or a label in the catalogue file, and a
 * known key has nothing left to download.
 */
#include "engine/assets/asset_catalog.hpp"

#include "engine/assets/assets.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {
namespace {

constexpr std::string_view LabelsAddress = "catalog";

bool Ships(const std::string& key) {
  Assets& assets = Assets::Current();
  // An empty key must not reach List, which would take it for the whole asset folder.
  if (assets.Exists(key) || (!key.empty() && !assets.List(key).empty())) return true;
  // The catalogue file is optional, and loading it when absent would throw.
  if (!assets.HasFile(fmt::format("{}.json", LabelsAddress))) return false;
  return assets.Load<ShippedLabels>(LabelsAddress)->Labels.contains(key);
}

}  // namespace

void ShippedLabels::Describe(Type<ShippedLabels>& type) { type.Field("Labels", &ShippedLabels::Labels); }

Task<std::optional<int64_t>> ShippedAssetCatalog::GetDownloadSize(std::string key) {
  co_return GetDownloadSizeSync(key);
}

std::optional<int64_t> ShippedAssetCatalog::GetDownloadSizeSync(const std::string& key) {
  return Ships(key) ? std::optional<int64_t>(0) : std::nullopt;
}

Task<> ShippedAssetCatalog::Download(std::string key, std::function<void(float)>) {
  if (!Ships(key)) throw AssetError(fmt::format("Asset \"{}\" does not exist", key));
  co_return;
}

// An empty list says that nothing is newer; no list would mean that it could not be found out.
Task<std::optional<std::vector<std::string>>> ShippedAssetCatalog::CheckForUpdates() {
  co_return std::vector<std::string>();
}

}  // namespace Kelvane
