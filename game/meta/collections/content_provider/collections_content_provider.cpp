/*
 * Answers questions about collections by joining the configuration, the player's level, the
 * sources document and the assets provider. A set's id leads to its art through `SourceOf` and to
 * its downloadable content through its group label; a set that lacks one of them gives an empty or
 * negative answer, not an error. The download and cache checks for the current sets share one key
 * list, so they agree on which content is wanted. Apart from the notes of rewards already logged,
 * no call here changes a member.
 */
#include "game/meta/collections/content_provider/collections_content_provider.hpp"

#include "engine/base/log.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/assets/assets_provider.hpp"

namespace Kelvane::Zovavod {

// A null sources document is replaced by an empty one, so the methods below can use the pointer
// without a check.
CollectionsContentProvider::CollectionsContentProvider(std::shared_ptr<const CollectionsSourcesConfig> sources,
                                                       AssetsProvider& assetsProvider,
                                                       Collections::CollectionsConfig& collectionsConfig,
                                                       PlayerProgress& playerProgress, MetaConfig& metaConfig)
    : _assetsProvider(assetsProvider),
      _collectionsSourcesConfig(sources ? std::move(sources) : std::make_shared<const CollectionsSourcesConfig>()),
      _collectionsConfig(collectionsConfig),
      _playerProgress(playerProgress),
      _metaConfig(metaConfig) {}

bool CollectionsContentProvider::IsCollectionsEnabled() const { return _metaConfig.CollectionsEnabled; }

bool CollectionsContentProvider::IsCollectionsOpened() const {
  // The opening level itself counts: with `ShowCollectionsLevel` at 5, a player on level 5 has
  // them open and one on level 4 does not.
  return _playerProgress.CurrentLevel() >= _collectionsConfig.ShowCollectionsLevel;
}

std::shared_ptr<const CollectionSource> CollectionsContentProvider::SourceOf(const std::string& collectionId) const {
  std::shared_ptr<const CollectionSource> source;
  // The result can be ignored because the call sets `source` to null when it fails. The first
  // request for a set may load its document.
  _collectionsSourcesConfig->TryGetSourceDataById(collectionId, source);
  return source;
}

bool CollectionsContentProvider::TryGetCollectionData(const std::string& collectionId,
                                                      CollectionSourceData& data) const {
  const auto source = SourceOf(collectionId);
  // `data` keeps what the caller had in it when the set has no art, so the returned flag must be
  // checked.
  if (source) data = source->Data();
  return source != nullptr;
}

std::vector<CollectionCardData> CollectionsContentProvider::GetCollectionCards(const std::string& collectionId) const {
  const auto source = SourceOf(collectionId);
  return source ? source->Cards() : std::vector<CollectionCardData>();
}

bool CollectionsContentProvider::TryGetCardData(const std::string& collectionId, const std::string& cardId,
                                                CollectionCardSourceData& data) const {
  const auto source = SourceOf(collectionId);
  const CollectionCardSourceData* card = source ? source->TryGetCardSourceDataById(cardId) : nullptr;
  // Copied out while `source` still holds the document, since `card` points into it.
  if (card) data = *card;
  return card != nullptr;
}

const FrameData* CollectionsContentProvider::GetCardFrame(CardQualityType quality) const {
  return _collectionsSourcesConfig->GetCardFrame(quality);
}

Color CollectionsContentProvider::GetCardPreviewParticlesColor(CardParticlesColorType type) const {
  return _collectionsSourcesConfig->GetCardPreviewParticlesColor(type);
}

std::vector<Collections::CollectionReward> CollectionsContentProvider::GetCollectionReward(
    const std::string& collectionId) const {
  const Collections::CollectionConfigData* config = _collectionsConfig.FindCollection(collectionId);
  std::vector<Collections::CollectionReward> rewards;
  if (!config) return rewards;
  for (const Collections::CollectionReward& reward : config->Rewards) {
    const BonusType type = GetBonusType(reward.Type);
    if (IsCounted(type) || type == BonusType::NoAds) {
      rewards.push_back(reward);
    } else if (_refusedRewards.insert(collectionId + "/" + reward.Type).second) {
      // The key is the set and the kind without the amount, so two refused rewards of one kind in
      // one set give a single log line, however often the rewards are asked for.
      Log::Warning(
          fmt::format("[Collections] The set {} leaves out its reward of {} {}: a set pays only currencies and no ads",
                      collectionId, reward.Amount, reward.Type));
    }
  }
  return rewards;
}

int CollectionsContentProvider::GetDuplicateCost(CardQualityType quality) const {
  return _collectionsConfig.GetDuplicates(quality);
}

bool CollectionsContentProvider::IsCollectionCached(const std::string& collectionId) const {
  const std::string* label = _collectionsSourcesConfig->GetGroupLabelById(collectionId);
  // A set without a label counts as not cached, and the provider is not asked.
  return label && !label->empty() && _assetsProvider.IsCachedSync(*label);
}

std::vector<std::string> CollectionsContentProvider::GetKeysToDownload(bool isPreDownloading) const {
  const int level = _playerProgress.CurrentLevel();
  const int reference = isPreDownloading ? level + PreDownloadLevelsOffset : level;
  std::vector<std::string> keys;
  int index = 0;
  for (const Collections::CollectionConfigData& collection : _collectionsConfig.Collections) {
    // The index is raised in the first operand, so it moves on for each set, wanted or not. On
    // level 10, pre-downloading compares with 13: the sets at index 0 and 1 are wanted whatever
    // their level, and a later one if it opens at 13 or below.
    const bool wanted = index++ < DownloadAlwaysCount || reference >= collection.LevelAvailable;
    if (!wanted) continue;
    const std::string* label = _collectionsSourcesConfig->GetGroupLabelById(collection.Id);
    if (label && !label->empty()) keys.push_back(*label);
  }
  return keys;
}

bool CollectionsContentProvider::IsCurrentCollectionsCachedSync() const {
  return _assetsProvider.IsCachedSync(GetKeysToDownload(false));
}

// Not a coroutine itself: the keys are worked out at the call, from the level at that moment, and
// the provider's task is handed on.
Task<bool> CollectionsContentProvider::IsCurrentCollectionsCached() const {
  return _assetsProvider.IsCached(GetKeysToDownload(false));
}

Task<bool> CollectionsContentProvider::DownloadCurrentCollections() const {
  return _assetsProvider.TryDownloadWithPopup(GetKeysToDownload(false), /*isGameStart=*/false);
}

Task<std::vector<std::shared_ptr<const CollectionSource>>>
CollectionsContentProvider::GetAvailableCollectionsSourceData() const {
  // The level is read once, so a level gained during a wait does not change which sets this call
  // accepts.
  const int level = _playerProgress.CurrentLevel();
  std::vector<std::shared_ptr<const CollectionSource>> result;
  // The configuration may change while a check waits.
  const std::vector<Collections::CollectionConfigData> collections = _collectionsConfig.Collections;
  for (const Collections::CollectionConfigData& collection : collections) {
    // Unlike in `GetKeysToDownload`, the first sets get no exception here: one that has been
    // downloaded but is not open yet is left out.
    if (level < collection.LevelAvailable) continue;
    // The label lies in the sources document, which this provider holds, so the pointer does not
    // depend on the configuration that was copied above.
    const std::string* label = _collectionsSourcesConfig->GetGroupLabelById(collection.Id);
    if (!label || label->empty()) continue;
    const auto source = SourceOf(collection.Id);
    if (!source) continue;
    // Asked last, so that sets that are locked or have no label or art cost no wait. The sets are
    // checked one after another, which keeps the configuration's order.
    if (co_await _assetsProvider.IsCached(*label)) result.push_back(source);
  }
  co_return result;
}

}  // namespace Kelvane::Zovavod
