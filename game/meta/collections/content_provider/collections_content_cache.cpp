/*
 * Loads the pictures of chosen sets ahead of use and answers look-ups by reference, loading on
 * demand what is not held yet. Choosing waits on the content provider and leaves its result in
 * `_chosen`; caching takes it from there, so the choice has to come first. A look-up tries the
 * cached pictures, then the ones loaded on demand, both keyed by the reference's text. Both kinds
 * of load share one list of used references, which clearing unloads.
 */
#include "game/meta/collections/content_provider/collections_content_cache.hpp"

#include <algorithm>
#include <utility>

#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/portrait.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"

namespace Kelvane::Zovavod {

CollectionsContentCache::CollectionsContentCache(CollectionsContentProvider& contentProvider,
                                                 AssetsProvider& assetsProvider)
    : _contentProvider(contentProvider), _assetsProvider(assetsProvider) {}

Task<> CollectionsContentCache::InitializeCache(std::optional<int> maxCount) {
  co_await ChooseCollections(maxCount);
  CacheChosenCollections();
}

Task<> CollectionsContentCache::ChooseCollections(std::optional<int> maxCount) {
  std::vector<std::shared_ptr<const CollectionSource>> sources =
      co_await _contentProvider.GetAvailableCollectionsSourceData();
  // Empty entries go before the limit is applied, so that they take up no places. With a limit of
  // 3 and five sets the first three stay; a negative limit counts as 0.
  std::erase(sources, nullptr);
  if (maxCount && sources.size() > static_cast<size_t>(std::max(*maxCount, 0)))
    sources.resize(static_cast<size_t>(std::max(*maxCount, 0)));
  _chosen = std::move(sources);
}

void CollectionsContentCache::CacheChosenCollections() {
  // The exchange empties `_chosen`, so a second call without a new choice loads nothing.
  for (const std::shared_ptr<const CollectionSource>& source : std::exchange(_chosen, {}))
    CacheCollections(source->Data());
}

void CollectionsContentCache::CacheCollections(const CollectionSourceData& source) {
  for (const Utilities::AssetReference* reference :
       {&source.Icon, &source.Background, &source.DescriptionBackground, &source.RewardBackground}) {
    if (reference->IsEmpty() || IsCached(*reference)) continue;
    // A picture that did not load is not held as if it had: the next look-up tries again.
    if (std::shared_ptr<const Sprite> sprite = _assetsProvider.LoadSync<Sprite>(*reference, &_usedAssetKeys))
      _cachedSprites[reference->ToString()] = std::move(sprite);
  }
}

std::shared_ptr<const Sprite> CollectionsContentCache::GetSpriteByReference(
    const Utilities::AssetReference& reference) {
  const std::string key = reference.ToString();
  if (const auto cached = _cachedSprites.find(key); cached != _cachedSprites.end()) return cached->second;
  if (const auto loaded = _loadedSprites.find(key); loaded != _loadedSprites.end()) return loaded->second;
  if (reference.IsEmpty()) return nullptr;
  std::shared_ptr<const Sprite> sprite = _assetsProvider.LoadSync<Sprite>(reference, &_usedAssetKeys);
  if (sprite) _loadedSprites[key] = sprite;
  return sprite;
}

Task<bool> CollectionsContentCache::HoldSpriteInTurn(Utilities::AssetReference reference, CancellationToken token) {
  const std::string key = reference.ToString();
  const auto isHeld = [this, &key] { return _cachedSprites.contains(key) || _loadedSprites.contains(key); };
  // Nor in a frame that paints a model's picture, which a tile's icon asked for a frame before.
  const auto isBusy = [this] { return _turnFrame == Time::FrameCount() || Portrait::PaintsThisFrame(); };
  // The wait comes before the test, so even a held or empty reference costs one frame.
  do {
    if (!co_await NextFrame(token).UnlessCanceled()) co_return false;
  } while (!reference.IsEmpty() && !isHeld() && !Sprite::WaitsForPictures && isBusy());
  // Must come before the load: afterwards `isHeld` would be true and the turn would go unrecorded,
  // letting another picture load in this frame. A load that fails uses up the turn too.
  if (!reference.IsEmpty() && !isHeld()) _turnFrame = Time::FrameCount();
  GetSpriteByReference(reference);
  co_return true;
}

void CollectionsContentCache::Clear() {
  _chosen.clear();
  _cachedSprites.clear();
  _loadedSprites.clear();
  for (const Utilities::AssetReference& reference : _usedAssetKeys) _assetsProvider.TryUnload(reference);
  _usedAssetKeys.clear();
}

}  // namespace Kelvane::Zovavod
