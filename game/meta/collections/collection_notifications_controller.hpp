#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {
class CollectionsConfig;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {

class CollectionsProgress;
class MetaConfig;

/// Counts what the player has not looked at: per set the cards that came in new since the set was last opened, and in
/// all those cards, the completed sets not yet claimed and the wild cards that the tokens already buy. One a module.
class CollectionNotificationsController final : public IInitializable, public IDisposable {
 public:
  void Construct(CollectionsProgress& progress, Collections::CollectionsConfig& config, MetaConfig& metaConfig,
                 Core::Wallet& wallet);

  void Initialize() override;
  void Dispose() override;

  /// The player looks at the set's cards.
  void SetCardsAsViewed(const std::string& collectionId);
  void UpdateCollectionNotifications(const std::string& collectionId);

  /// By set id, one for each configured set.
  const std::map<std::string, std::shared_ptr<ReactiveProperty<int>>>& CollectionNotifications() const {
    return _collectionNotifications;
  }
  ReadOnlyReactiveProperty<int> TotalNotifications() const { return _totalNotifications; }

  /// How many wild cards the tokens buy, the first at the bar's own size: 0 for a size below 1.
  static int CountWildCards(int tokens, int firstCost, int cost);

 private:
  void OnCollectionChanged(const std::string& collection, const std::string& card);
  void UpdateTotalNotification();
  bool IsCompletedAndUnclaimed(const std::string& collection);

  CollectionsProgress* _progress = nullptr;
  Collections::CollectionsConfig* _config = nullptr;
  MetaConfig* _metaConfig = nullptr;
  Core::Wallet* _wallet = nullptr;
  std::map<std::string, std::shared_ptr<ReactiveProperty<int>>> _collectionNotifications;
  ReactiveProperty<int> _totalNotifications{0};
  Disposable _addedDisposable;
  Disposable _tokenDisposable;
};

}  // namespace Kelvane::Zovavod
