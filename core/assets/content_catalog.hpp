#pragma once

#include "engine/assets/remote_catalog.hpp"

namespace Kelvane::Core {

class CommonConfig;

/// The game's content: the remote catalogues that the common settings name, cached in the data folder, over what ships.
class ContentCatalog final : public RemoteAssetCatalog {
 public:
  explicit ContentCatalog(CommonConfig& common);
};

}  // namespace Kelvane::Core
