#include "core/assets/content_catalog.hpp"

#include <fmt/format.h>

#include "core/config/common_config.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

// The settings are read when the catalogue is first asked, by which time the configuration has loaded.
ContentCatalog::ContentCatalog(CommonConfig& common)
    : RemoteAssetCatalog(Folder(), [&common] { return common.RemoteCatalogs; }) {}

std::filesystem::path ContentCatalog::Folder() { return Host::Current().DataFolder() / "content"; }

void ContentCatalog::ClearCache() {
  std::error_code failed;
  std::filesystem::remove_all(Folder(), failed);
  if (failed)
    Log::Warning(
        fmt::format("The downloaded content in {} could not be cleared: {}", Folder().string(), failed.message()));
}

}  // namespace Kelvane::Core
