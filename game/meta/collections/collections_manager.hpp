#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/meta/collections/collection_item_ui_data.hpp"
#include "game/meta/collections/collections_payouts.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
class UserInfo;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {
class CollectionsConfig;
struct CollectionConfigData;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class BoostersProfile;
class CollectionsContentProvider;
class CollectionsProgress;
class CommonLevelsProgress;
class MetaConfig;
class MetaProgress;
class PlayerProgress;
class PopupsController;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

/// The rules of sets: their album data and state, the claim of a completed set, and the intro flow that gives the
/// first cards when collections open.
class CollectionsManager final : public Object, public IInitializable {
 public:
  struct Services {
    CollectionsProgress& Progress;
    Collections::CollectionsConfig& Config;
    Core::Wallet& Wallet;
    PlayerProgress& Player;
    CollectionsContentProvider& Content;
    BoostersProfile& Boosters;
    PopupsController& Popups;
    AppliedRewardsProvider& AppliedRewards;
    MetaConfig& Meta;
    Core::UserInfo& User;
    SpaceLeagueProgress& SpaceLeague;
    CommonLevelsProgress& Levels;
    TimeLimitedEventsProgress& Events;
    Core::AnalyticsService& Analytics;
    MetaProgress& Locations;
    Core::CommonProfile& WalletSave;
  };

  CollectionsManager(CollectionsProgress& progress, Collections::CollectionsConfig& config, Core::Wallet& wallet,
                     PlayerProgress& player, CollectionsContentProvider& content, BoostersProfile& boosters,
                     PopupsController& popups, AppliedRewardsProvider& appliedRewards, MetaConfig& meta,
                     Core::UserInfo& user, SpaceLeagueProgress& spaceLeague, CommonLevelsProgress& levels,
                     TimeLimitedEventsProgress& events, Core::AnalyticsService& analytics, MetaProgress& locations,
                     Core::CommonProfile& walletSave);

  /// Starts the wait for the saves and the configuration, then settles an unfinished payout and decides the intro
  /// flow.
  void Initialize() override;
  /// Ends when the start is done.
  Task<> Initialized() const { return _initialized.GetTask(); }

  /// Collections can be used and the intro cards have not been given.
  bool CanStartIntoFlow() const;
  /// Every set that has art, in configuration order.
  std::vector<CollectionItemUIData> GetCollectionUIData() const;
  bool TryGetCollectionUIData(const Collections::CollectionConfigData* config, CollectionItemUIData& data) const;
  bool TryGetCollectionUIData(const std::string& collectionId, CollectionItemUIData& data) const;
  CollectionState GetCollectionState(const std::string& collectionId, bool isOpened, int collectedCards,
                                     int totalCardsCount) const;
  /// Pays the rewards of a completed set and marks it finished, both on disk together, and gives what it paid;
  /// nothing, with nothing paid, for a set that is not completed or when that cannot be written.
  std::optional<std::vector<BonusRewardData>> ClaimCollectionRewards(const std::string& collectionId);
  /// Gives the intro cards once, then shows the intro and the cards.
  Task<> ApplyIntroFlowCards();

  CollectionsPayouts& Payouts() { return _payouts; }

 private:
  Task<> InitializeAsync();
  Task<> DecideIntroFlowStatus();
  /// What the wallet's save marks as paid once stays paid when the collections' save has lost it, and what the
  /// collections' save holds is marked.
  void KeepWhatTheWalletMarks();
  void SendIntoShowedEvent();

  Services _services;
  CollectionsPayouts _payouts;
  CompletionSource<> _initialized;
};

}  // namespace Kelvane::Zovavod
