#pragma once

#include <filesystem>

#include "engine/assets/remote_catalog.hpp"

namespace Kelvane::Core {

class CommonConfig;

/// The game's content: the remote catalogues that the common settings name, cached in the data folder, over what ships.
class ContentCatalog final : public RemoteAssetCatalog {
 public:
  explicit ContentCatalog(CommonConfig& common);

  /// Where it keeps what it downloads, in the data folder.
  static std::filesystem::path Folder();
  /// Forgets every downloaded catalogue and bundle, before the catalogue is first asked: until they come again, the
  /// shipped content answers.
  static void ClearCache();
};

}  // namespace Kelvane::Core
