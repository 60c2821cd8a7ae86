/*
 * Runs the rules of card sets on top of the wallet, the saved progress and the content. At the
 * start it waits for the saves, settles a leftover payout, reconciles the progress with the
 * wallet's marks and picks the intro flow, in that order; Initialized ends after the last step.
 * Album data is computed afresh from the wallet and the configuration on each request. The intro
 * cards and the claim of a set both build an UnsettledCollectionsPayout with a mark and hand it to
 * CollectionsPayouts, together with a change of progress and its undo.
 */
#include "game/meta/collections/collections_manager.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_view.hpp"
#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

/// What a drawn result pays: its new cards and the tokens of its duplicates.
UnsettledCollectionsPayout PayoutOf(const Collections::GenerationResult& drawn, int tokens, const std::string& source) {
  // Duplicates are paid as one token entry with its own source, and cards that bring no new unique
  // are left out. A draw of two new cards and one duplicate worth 5 tokens gives two cards and one
  // currency entry of 5.
  UnsettledCollectionsPayout payout{.Source = source};
  if (tokens >= 1)
    payout.Currencies.push_back({WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken), tokens,
                                 std::string(Collections::CollectionTransactionSource::Duplicates)});
  for (const auto& [collection, cards] : drawn)
    for (const Collections::CollectionItemInfo& card : cards)
      if (card.UniquesCount > 0) payout.Cards.push_back({collection, card.Name});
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
      _payouts(wallet, walletSave, progress) {}

// The start goes on in the background after this returns, so code that needs its results has to
// await Initialized.
void CollectionsManager::Initialize() { InitializeAsync().Forget(); }

Task<> CollectionsManager::InitializeAsync() {
  // The steps below read and write these sections, so none of them may run before all four waits
  // are over.
  co_await WhenAll(_services.Progress.WaitForSection(), _services.Locations.WaitForSection(),
                   _services.Meta.LoadingTask(), _services.WalletSave.WaitForSection());
  // A payout that a kill cut short is mended before anything reads the wallet's cards.
  _payouts.SettleUnsettled();
  // This has to follow the settlement. A claim that was cut short can have its finished flag on
  // disk and no mark in the wallet; marking it first would make IsUnpaid take it as paid, and the
  // reward would be lost.
  KeepWhatTheWalletMarks();
  co_await DecideIntroFlowStatus();
  _initialized.TrySetResult();
}

// Chooses between the old and the new intro flow once and saves the choice; a status other than
// None is kept as it is.
Task<> CollectionsManager::DecideIntroFlowStatus() {
  CollectionsProgress& progress = _services.Progress;
  if (progress.UserIntroFlowStatus != UserIntroFlowStatus::None) co_return;
  int session = 0;
  // A negative session number is skipped until a value of 0 or more arrives. Without a session
  // source the number stays 0, which leads to New.
  if (const auto sessions = _services.User.Session())
    session = co_await First(sessions->Where([](int value) { return value >= 0; }));
  const bool returning = session >= 2 && _services.Content.IsCollectionsOpened();
  // Old needs all three: session 2 or later, collections opened and at least one finished
  // location. Session 3 with collections open but no finished location still gives New.
  progress.UserIntroFlowStatus =
      returning && !_services.Locations.FinishedLocations.empty() ? UserIntroFlowStatus::Old : UserIntroFlowStatus::New;
  progress.Save();
}

// Reconciles two saves that can drift apart, in both directions: progress that says done adds the
// wallet's mark, and a mark without progress restores the progress. Neither direction pays
// anything.
void CollectionsManager::KeepWhatTheWalletMarks() {
  CollectionsProgress& progress = _services.Progress;
  Core::CommonProfile::Names& done = _services.WalletSave.DoneOnce;
  bool restored = false;
  // A save from before the wallet marked what was paid marks it now.
  if (progress.IsIntroFlowDone) {
    // DoneOnce is what IsUnpaid looks at for a payout with a mark, so the flag alone would not
    // tell it that the welcome was paid.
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
      // Despite its name, this method takes the set's id here and sets what IsCollectionFinished
      // reads.
      progress.SetLocationFinished(collection.Id);
      restored = true;
    }
  }
  // Progress is written just when something was restored; marks added to DoneOnce do not lead to a
  // save here.
  if (restored) progress.Save();
}

bool CollectionsManager::CanStartIntoFlow() const {
  return _services.Content.CanUseCollections() && !_services.Progress.IsIntroFlowDone;
}

// Draws the cards, pays them and only then shows them, so closing the app during a popup does not
// cost the player the cards.
Task<> CollectionsManager::ApplyIntroFlowCards() {
  const std::string id =
      UserIntroFlowStatusExt::GetIntroFlowGeneratorId(_services.Progress.UserIntroFlowStatus, _services.Meta);
  // No generator id for the current status, or a welcome already given, ends the flow before
  // anything is drawn.
  if (id.empty() || _services.Progress.IsIntroFlowDone) co_return;
  const auto [drawn, tokens] = _services.AppliedRewards.DrawCardsByGenerator(id, 1);
  // The cards and the flag reach the disk together, or nothing is paid and the flow runs again at the next start.
  CollectionsProgress& progress = _services.Progress;
  UnsettledCollectionsPayout payout = PayoutOf(drawn, tokens, "default");
  // The mark lets the next start tell whether the wallet already holds these cards if this run
  // ends between the two saves.
  payout.Mark = CollectionsPayouts::IntroMark;
  if (!_payouts.Pay(
          std::move(payout), [&progress] { progress.IsIntroFlowDone = true; },
          [&progress] { progress.IsIntroFlowDone = false; })) {
    Log::Warning("[Collections] the intro cards wait: they cannot be saved");
    co_return;
  }
  // From here on everything is display and analytics; the payout is already recorded and applied.
  const CollectionRewardData reward = _services.AppliedRewards.RewardOf(drawn);
  SendIntoShowedEvent();
  co_await _services.Popups.ShowCollectionIntroPopup();
  // The claim popup is left out when the reward has no cards to show.
  if (!reward.Cards.empty()) co_await _services.Popups.ShowClaimCardsOnlyPopup({reward});
}

void CollectionsManager::SendIntoShowedEvent() {
  const std::string& event = _services.Events.CurrentEvent.Value();
  std::string mode;
  // A running event takes precedence over space mode, and space mode over the default.
  if (!event.empty()) {
    mode = event;
    // The letter is taken as unsigned char because tolower is undefined for a negative char. An id
    // such as "Big_Race" is sent as "big_race".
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

// Fills data only at the very end, so a false result, for an unknown set or one without art,
// leaves the caller's object untouched.
bool CollectionsManager::TryGetCollectionUIData(const Collections::CollectionConfigData* config,
                                                CollectionItemUIData& data) const {
  CollectionSourceData source;
  if (!config || !_services.Content.TryGetCollectionData(config->Id, source)) return false;
  const std::vector<Collections::CardOwnership> cards = Collections::CardsOf(_services.Wallet, config->Id);
  const int collected = int(std::ranges::count_if(cards, &Collections::CardOwnership::Owned));
  const int total = int(cards.size());
  // A set with LevelAvailable 20 is open from level 20 on; with 7 of its 9 cards owned it gets
  // Progress {7, 9} and, unless already finished, the state InProgress.
  CollectionItemData item{
      .Id = config->Id,
      .State =
          GetCollectionState(config->Id, _services.Player.CurrentLevel() >= config->LevelAvailable, collected, total),
      .Progress = {collected, total},
      .LevelNumber = config->LevelAvailable,
      .Rewards = {},
  };
  for (const Collections::CollectionReward& reward : _services.Content.GetCollectionReward(config->Id))
    item.Rewards.push_back({GetBonusType(reward.Type), reward.Amount});
  data = {.Info = std::move(item), .Source = std::move(source)};
  return true;
}

bool CollectionsManager::TryGetCollectionUIData(const std::string& collectionId, CollectionItemUIData& data) const {
  return TryGetCollectionUIData(_services.Config.FindCollection(collectionId), data);
}

// The order of the checks decides: a set below its level is Locked even when finished, and a
// finished one never goes back to Completed, which is what keeps its reward from being claimed
// twice.
CollectionState CollectionsManager::GetCollectionState(const std::string& collectionId, bool isOpened,
                                                       int collectedCards, int totalCardsCount) const {
  if (!isOpened) return CollectionState::Locked;
  if (_services.Progress.IsCollectionFinished(collectionId)) return CollectionState::Finished;
  // With no cards 0 >= 0 holds and gives Completed, which is why the claim asks for a non-empty
  // list before it looks at the state.
  if (collectedCards >= totalCardsCount) return CollectionState::Completed;
  return CollectionState::InProgress;
}

std::optional<std::vector<BonusRewardData>> CollectionsManager::ClaimCollectionRewards(
    const std::string& collectionId) {
  // The state is worked out again from the wallet and the progress instead of being taken from the
  // caller. An unknown id gives null, which the condition below tests before it reads the level.
  const Collections::CollectionConfigData* config = _services.Config.FindCollection(collectionId);
  const std::vector<Collections::CardOwnership> cards = Collections::CardsOf(_services.Wallet, collectionId);
  const int collected = int(std::ranges::count_if(cards, &Collections::CardOwnership::Owned));
  // A second tap, or one on a tile that shows an old state, claims nothing.
  if (!config || cards.empty() ||
      GetCollectionState(collectionId, _services.Player.CurrentLevel() >= config->LevelAvailable, collected,
                         int(cards.size())) != CollectionState::Completed) {
    Log::Warning(fmt::format("[Collections] The set {} is not completed: it has no rewards to claim", collectionId));
    return std::nullopt;
  }
  std::vector<BonusRewardData> rewards =
      AppliedRewardsProvider::CreateCollectionRewards(_services.Content.GetCollectionReward(collectionId));
  // The mark is built from the set's id, so each set has its own proof of payment in the wallet's
  // save.
  UnsettledCollectionsPayout payout{.Source = std::string(Collections::CollectionTransactionSource::SetCompleted),
                                    .Mark = CollectionsPayouts::RewardMark(collectionId)};
  for (const BonusRewardData& reward : rewards) {
    // NoAds is something owned, not an amount, so it goes to Owned and skips the conversion to a
    // currency.
    if (reward.Type == BonusType::NoAds) {
      payout.Owned.push_back(Core::WalletId(Core::NonConsumableType::NoAds));
      continue;
    }
    const std::string currency = WireNameOf(ToCurrency(reward.Type));
    // Rewards that map to the same currency share one entry: 100 and then 50 become a single
    // change of 150. The sum saturates, so large amounts stop at the limit and do not overflow.
    const auto same = std::ranges::find(payout.Currencies, currency, &PayoutCurrency::Currency);
    if (same != payout.Currencies.end()) {
      same->Change = SaturatingAdd(same->Change, reward.Amount);
    } else {
      payout.Currencies.push_back({currency, reward.Amount});
    }
  }
  // The finished flag is set inside Pay so that it is saved along with the payout record; if that
  // save fails, the undo erases the id and the set can be claimed again.
  const bool paid = _payouts.Pay(
      payout, [&] { _services.Progress.SetLocationFinished(collectionId); },
      [&] { _services.Progress.FinishedCollections.erase(collectionId); });
  if (!paid) return std::nullopt;
  return rewards;
}

}  // namespace Kelvane::Zovavod
