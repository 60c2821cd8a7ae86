#include "game/meta/collections/content_provider/collections_content_cache.hpp"

#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"

namespace Kelvane::Zovavod {

CollectionsContentCache::CollectionsContentCache(CollectionsContentProvider& contentProvider,
                                                 AssetsProvider& assetsProvider)
    : _contentProvider(contentProvider), _assetsProvider(assetsProvider) {}

Task<> CollectionsContentCache::InitializeCache(std::optional<int> maxCount) {
  const std::vector<std::shared_ptr<const CollectionSource>> sources =
      co_await _contentProvider.GetAvailableCollectionsSourceData();
  int count = 0;
  for (const std::shared_ptr<const CollectionSource>& source : sources) {
    if (maxCount && count >= *maxCount) break;
    if (!source) continue;
    CacheCollections(source->Data());
    ++count;
  }
}

void CollectionsContentCache::CacheCollections(const CollectionSourceData& source) {
  for (const Utilities::AssetReference* reference :
       {&source.Icon, &source.Background, &source.DescriptionBackground, &source.RewardBackground}) {
    if (reference->IsEmpty() || IsCached(*reference)) continue;
    _cachedSprites[reference->ToString()] = _assetsProvider.Load<Sprite>(*reference, &_usedAssetKeys);
  }
}

std::shared_ptr<const Sprite> CollectionsContentCache::GetSpriteByReference(
    const Utilities::AssetReference& reference) {
  if (const auto cached = _cachedSprites.find(reference.ToString()); cached != _cachedSprites.end())
    return cached->second;
  if (reference.IsEmpty()) return nullptr;
  return _assetsProvider.Load<Sprite>(reference, &_usedAssetKeys);
}

void CollectionsContentCache::Clear() {
  _cachedSprites.clear();
  for (const Utilities::AssetReference& reference : _usedAssetKeys) _assetsProvider.TryUnload(reference);
  _usedAssetKeys.clear();
}

}  // namespace Kelvane::Zovavod
