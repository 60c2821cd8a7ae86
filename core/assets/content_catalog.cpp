#include "core/assets/content_catalog.hpp"

#include "core/config/common_config.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

// The settings are read when the catalogue is first asked, by which time the configuration has loaded.
ContentCatalog::ContentCatalog(CommonConfig& common)
    : RemoteAssetCatalog(Host::Current().DataFolder() / "content", [&common] { return common.RemoteCatalogs; }) {}

}  // namespace Kelvane::Core
