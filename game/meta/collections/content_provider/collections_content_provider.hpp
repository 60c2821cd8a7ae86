#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/collections/collections_config.hpp"
#include "engine/async/task.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/meta/collections/content_provider/collections_sources_config.hpp"

namespace Kelvane::Zovavod {

class AssetsProvider;
class MetaConfig;
class PlayerProgress;

/// Whether collections can be used now, where the art of sets and cards comes from, and which sets' content must be
/// on the device. It keeps nothing: every answer is worked out at the call.
class CollectionsContentProvider final : public Object, public ICardSetsContent {
 public:
  /// The first sets of the configuration whose content is always wanted.
  static constexpr int DownloadAlwaysCount = 2;
  /// How many levels ahead pre-downloading looks.
  static constexpr int PreDownloadLevelsOffset = 3;

  /// Without a sources document no set has art.
  CollectionsContentProvider(std::shared_ptr<const CollectionsSourcesConfig> sources, AssetsProvider& assetsProvider,
                             Collections::CollectionsConfig& collectionsConfig, PlayerProgress& playerProgress,
                             MetaConfig& metaConfig);

  bool IsCollectionsEnabled() const override;
  /// The player's level has reached "show_collections_from_level".
  bool IsCollectionsOpened() const;
  bool CanUseCollections() const { return IsCollectionsEnabled() && IsCollectionsOpened(); }
  const LockedCollectionSourceData& LockedCollectionData() const {
    return _collectionsSourcesConfig->LockedCollectionData();
  }

  bool TryGetCollectionData(const std::string& collectionId, CollectionSourceData& data) const;
  /// Empty for a set without art.
  std::vector<CollectionCardData> GetCollectionCards(const std::string& collectionId) const;
  bool TryGetCardData(const std::string& collectionId, const std::string& cardId, CollectionCardSourceData& data) const;
  const FrameData* GetCardFrame(CardQualityType quality) const;
  Color GetCardPreviewParticlesColor(CardParticlesColorType type) const;
  /// The set's configured rewards that a currency counts, and no ads, which are all it pays; empty for a set that the
  /// configuration does not list. A reward of another kind is left out, with a log line the first time.
  std::vector<Collections::CollectionReward> GetCollectionReward(const std::string& collectionId) const;
  /// Tokens that one duplicate of the quality yields.
  int GetDuplicateCost(CardQualityType quality) const;

  bool IsCollectionCached(const std::string& collectionId) const;
  /// Group labels in configuration order: the first sets, and those that the level (with the offset when
  /// pre-downloading) has reached.
  std::vector<std::string> GetKeysToDownload(bool isPreDownloading) const override;
  bool IsCurrentCollectionsCachedSync() const;
  Task<bool> IsCurrentCollectionsCached() const;
  /// Behind the area loader, with the retry of the no-connection popup.
  Task<bool> DownloadCurrentCollections() const;
  /// The art of the open sets whose content is on the device, in configuration order.
  Task<std::vector<std::shared_ptr<const CollectionSource>>> GetAvailableCollectionsSourceData() const;

 private:
  std::shared_ptr<const CollectionSource> SourceOf(const std::string& collectionId) const;

  AssetsProvider& _assetsProvider;
  std::shared_ptr<const CollectionsSourcesConfig> _collectionsSourcesConfig;
  Collections::CollectionsConfig& _collectionsConfig;
  PlayerProgress& _playerProgress;
  MetaConfig& _metaConfig;
  /// The set and kind of each reward left out and logged.
  mutable std::set<std::string> _refusedRewards;
};

}  // namespace Kelvane::Zovavod
