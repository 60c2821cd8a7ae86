#include "game/meta/collections/collections_manager.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/currency_type.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/common_levels_progress.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/collections/collections_config.hpp"
#include "libs/collections/collections_keys.hpp"
#include "libs/collections/collections_view.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The cards and tokens that came into the wallet between the two snapshots.
UnsettledCollectionsPayout Difference(const CollectionsPayouts::Snapshot& before,
                                      const CollectionsPayouts::Snapshot& after, const std::string& source) {
  UnsettledCollectionsPayout payout{.Source = source};
  for (const auto& [currency, balance] : after.Currencies) {
    const int was = Utilities::SafeGetValue(before.Currencies, currency);
    if (balance != was) payout.Currencies.push_back({currency, was, balance - was});
  }
  for (const auto& [collection, bits] : after.Sets) {
    const uint32_t was = Utilities::SafeGetValue(before.Sets, collection);
    for (const EnumMember& card : EnumOf<CardType>().Members) {
      const auto bit = static_cast<uint32_t>(card.Number);
      if ((bits & bit) && !(was & bit)) payout.Cards.push_back({collection, std::string(card.WireName), was});
    }
  }
  return payout;
}

}  // namespace

CollectionsManager::CollectionsManager(CollectionsProgress& progress, Collections::CollectionsConfig& config,
                                       Core::Wallet& wallet, PlayerProgress& player,
                                       CollectionsContentProvider& content, BoostersProfile& boosters,
                                       PopupsController& popups, AppliedRewardsProvider& appliedRewards,
                                       MetaConfig& meta, Core::UserInfo& user, SpaceLeagueProgress& spaceLeague,
                                       CommonLevelsProgress& levels, TimeLimitedEventsProgress& events,
                                       Core::AnalyticsService& analytics, MetaProgress& locations,
                                       Core::CommonProfile& walletSave)
    : _services{progress, config, wallet,      player, content, boosters,  popups,    appliedRewards,
                meta,     user,   spaceLeague, levels, events,  analytics, locations, walletSave},
      _payouts(wallet, walletSave, progress, config) {}

void CollectionsManager::Initialize() { InitializeAsync().Forget(); }

Task<> CollectionsManager::InitializeAsync() {
  co_await WhenAll(_services.Progress.WaitForSection(), _services.Locations.WaitForSection(),
                   _services.Meta.LoadingTask(), _services.WalletSave.WaitForSection());
  // A payout that a kill cut short is mended before anything reads the wallet's cards.
  _payouts.SettleUnsettled();
  KeepWhatTheWalletMarks();
  co_await DecideIntroFlowStatus();
  _initialized.TrySetResult();
}

Task<> CollectionsManager::DecideIntroFlowStatus() {
  CollectionsProgress& progress = _services.Progress;
  if (progress.UserIntroFlowStatus != UserIntroFlowStatus::None) co_return;
  int session = 0;
  if (const auto sessions = _services.User.Session())
    session = co_await First(sessions->Where([](int value) { return value >= 0; }));
  const bool returning = session >= 2 && _services.Content.IsCollectionsOpened();
  progress.UserIntroFlowStatus =
      returning && !_services.Locations.FinishedLocations.empty() ? UserIntroFlowStatus::Old : UserIntroFlowStatus::New;
  progress.Save();
}

void CollectionsManager::KeepWhatTheWalletMarks() {
  CollectionsProgress& progress = _services.Progress;
  Core::CommonProfile::Names& done = _services.WalletSave.DoneOnce;
  bool restored = false;
  // A save from before the wallet marked what was paid marks it now.
  if (progress.IsIntroFlowDone) {
    done.insert(std::string(CollectionsPayouts::IntroMark));
  } else if (done.contains(std::string(CollectionsPayouts::IntroMark))) {
    Log::Warning("[Collections] the collections' save lost the welcome, whose cards the wallet holds: it stays given");
    progress.IsIntroFlowDone = restored = true;
  }
  for (const Collections::CollectionConfigData& collection : _services.Config.Collections) {
    const std::string mark = CollectionsPayouts::RewardMark(collection.Id);
    if (progress.IsCollectionFinished(collection.Id)) {
      done.insert(mark);
    } else if (done.contains(mark)) {
      Log::Warning(
          fmt::format("[Collections] the collections' save lost the claim of {}, whose reward the wallet holds: "
                      "it stays claimed",
                      collection.Id));
      progress.SetLocationFinished(collection.Id);
      restored = true;
    }
  }
  if (restored) progress.Save();
}

bool CollectionsManager::CanStartIntoFlow() const {
  return _services.Content.CanUseCollections() && !_services.Progress.IsIntroFlowDone;
}

Task<> CollectionsManager::ApplyIntroFlowCards() {
  const std::string id =
      UserIntroFlowStatusExt::GetIntroFlowGeneratorId(_services.Progress.UserIntroFlowStatus, _services.Meta);
  if (id.empty() || _services.Progress.IsIntroFlowDone) co_return;
  // The cards and the flag reach the disk together, or the flow runs again at the next start.
  if (!_payouts.PrepareForPayout()) {
    Log::Warning("[Collections] the intro cards wait: the wallet cannot be saved");
    co_return;
  }
  const CollectionsPayouts::Snapshot before = _payouts.TakeSnapshot();
  CollectionRewardData reward;
  // The cards and the wallet's mark of them are written together.
  _services.Wallet.ChangeWallet(
      [&] {
        reward = _services.AppliedRewards.GenerateCardsByGenerator(id, 1, "default");
        _services.WalletSave.DoneOnce.insert(std::string(CollectionsPayouts::IntroMark));
      },
      "default");
  UnsettledCollectionsPayout paid = Difference(before, _payouts.TakeSnapshot(), "default");
  paid.Mark = CollectionsPayouts::IntroMark;
  _payouts.RecordPaid(std::move(paid), [this] { _services.Progress.IsIntroFlowDone = true; });
  SendIntoShowedEvent();
  co_await _services.Popups.ShowCollectionIntroPopup();
  if (!reward.Cards.empty()) co_await _services.Popups.ShowClaimCardsOnlyPopup({reward});
}

void CollectionsManager::SendIntoShowedEvent() {
  const std::string& event = _services.Events.CurrentEvent.Value();
  std::string mode;
  if (!event.empty()) {
    mode = event;
    std::ranges::transform(mode, mode.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
  } else {
    mode = DescriptionOf(_services.SpaceLeague.IsSpaceModeOn.Value() ? LevelMode::Space : LevelMode::Default);
  }
  _services.Analytics.LogEvent(IntroScreenShowedEvent(_services.Levels.CurrentLevelNumber(), mode));
}

std::vector<CollectionItemUIData> CollectionsManager::GetCollectionUIData() const {
  std::vector<CollectionItemUIData> sets;
  for (const Collections::CollectionConfigData& config : _services.Config.Collections) {
    CollectionItemUIData data;
    if (TryGetCollectionUIData(&config, data)) sets.push_back(std::move(data));
  }
  return sets;
}

bool CollectionsManager::TryGetCollectionUIData(const Collections::CollectionConfigData* config,
                                                CollectionItemUIData& data) const {
  CollectionSourceData source;
  if (!config || !_services.Content.TryGetCollectionData(config->Id, source)) return false;
  const std::vector<Collections::CardOwnership> cards = Collections::CardsOf(_services.Wallet, config->Id);
  const int collected = int(std::ranges::count_if(cards, &Collections::CardOwnership::Owned));
  const int total = int(cards.size());
  CollectionItemData item{
      .Id = config->Id,
      .State =
          GetCollectionState(config->Id, _services.Player.CurrentLevel() >= config->LevelAvailable, collected, total),
      .Progress = {collected, total},
      .LevelNumber = config->LevelAvailable,
      .Rewards = {},
  };
  for (const Collections::CollectionReward& reward : config->Rewards)
    item.Rewards.push_back({GetBonusType(reward.Type), reward.Amount});
  data = {.Info = std::move(item), .Source = std::move(source)};
  return true;
}

bool CollectionsManager::TryGetCollectionUIData(const std::string& collectionId, CollectionItemUIData& data) const {
  return TryGetCollectionUIData(_services.Config.FindCollection(collectionId), data);
}

CollectionState CollectionsManager::GetCollectionState(const std::string& collectionId, bool isOpened,
                                                       int collectedCards, int totalCardsCount) const {
  if (!isOpened) return CollectionState::Locked;
  if (_services.Progress.IsCollectionFinished(collectionId)) return CollectionState::Finished;
  if (collectedCards >= totalCardsCount) return CollectionState::Completed;
  return CollectionState::InProgress;
}

std::vector<BonusRewardData> CollectionsManager::ClaimCollectionRewards(const std::string& collectionId) {
  std::vector<BonusRewardData> rewards =
      AppliedRewardsProvider::CreateCollectionRewards(_services.Content.GetCollectionReward(collectionId));
  UnsettledCollectionsPayout payout{.Source = std::string(Collections::CollectionTransactionSource::SetCompleted),
                                    .Mark = CollectionsPayouts::RewardMark(collectionId)};
  for (const BonusRewardData& reward : rewards) {
    // What names no currency, such as coins, pays nothing.
    if (reward.Type == BonusType::None || reward.Type == BonusType::NoAds || reward.Type == BonusType::Coins ||
        reward.Type == BonusType::TimeLimitedEvent || reward.Type == BonusType::ZovavodPass)
      continue;
    const std::string currency = WireNameOf(ToCurrency(reward.Type));
    const auto same = std::ranges::find(payout.Currencies, currency, &PayoutCurrency::Currency);
    if (same != payout.Currencies.end()) {
      same->Change = SaturatingAdd(same->Change, reward.Amount);
    } else {
      payout.Currencies.push_back({currency, 0, reward.Amount});
    }
  }
  const bool wasFinished = _services.Progress.IsCollectionFinished(collectionId);
  const bool paid = _payouts.Pay(
      payout, [&] { _services.Progress.SetLocationFinished(collectionId); },
      [&] {
        if (!wasFinished) _services.Progress.FinishedCollections.erase(collectionId);
      });
  if (!paid) return {};
  return rewards;
}

}  // namespace Kelvane::Zovavod
