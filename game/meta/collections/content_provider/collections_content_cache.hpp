#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/render/sprite.hpp"
#include "game/meta/collections/content_provider/collections_sources_config.hpp"

namespace Kelvane::Zovavod {

class AssetsProvider;
class CollectionsContentProvider;

/// Keeps the sets' pictures (icon and backgrounds) loaded, so that the album's tiles do not wait for them, and lets
/// go of every picture it loaded when it is cleared. One for the app.
class CollectionsContentCache final : public Object {
 public:
  CollectionsContentCache(CollectionsContentProvider& contentProvider, AssetsProvider& assetsProvider);
  ~CollectionsContentCache() override { Clear(); }

  /// The pictures of the first open sets whose content is on the device; of all of them without a limit.
  Task<> InitializeCache(std::optional<int> maxCount);
  /// The first half of `InitializeCache`: finds those sets, which asks the catalogue about each and takes a while, but
  /// loads nothing.
  Task<> ChooseCollections(std::optional<int> maxCount);
  /// The second half: loads the pictures of the sets chosen last.
  void CacheChosenCollections();
  void CacheCollections(const CollectionSourceData& source);
  /// The cached picture, or one loaded once, now, and let go of at the next `Clear`.
  std::shared_ptr<const Sprite> GetSpriteByReference(const Utilities::AssetReference& reference);
  /// As `GetSpriteByReference`, from the next frame on: a picture not yet held waits for a frame in which no other has
  /// been loaded and no model's picture is painted, so that the tiles a scroll brings in load theirs one a frame
  /// between them. False when cancelled.
  Task<bool> HoldSpriteInTurn(Utilities::AssetReference reference, CancellationToken token);
  void Clear();

  bool IsCached(const Utilities::AssetReference& reference) const {
    return _cachedSprites.contains(reference.ToString());
  }
  size_t CachedCount() const { return _cachedSprites.size(); }

 private:
  CollectionsContentProvider& _contentProvider;
  AssetsProvider& _assetsProvider;
  std::vector<Utilities::AssetReference> _usedAssetKeys;
  std::map<std::string, std::shared_ptr<const Sprite>> _cachedSprites;
  /// Pictures outside the cache that the album asked for, each held once.
  std::map<std::string, std::shared_ptr<const Sprite>> _loadedSprites;
  std::vector<std::shared_ptr<const CollectionSource>> _chosen;
  /// The frame in which `HoldSpriteInTurn` last loaded a picture.
  std::int64_t _turnFrame = -1;
};

}  // namespace Kelvane::Zovavod
