#pragma once

#include "game/data/collections/collection_item_data.hpp"
#include "game/meta/collections/content_provider/collections_sources_config.hpp"

namespace Kelvane::Zovavod {

/// A set with its look, for the album.
struct CollectionItemUIData {
  CollectionItemData Info;
  CollectionSourceData Source;
};

}  // namespace Kelvane::Zovavod
