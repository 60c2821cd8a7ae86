#pragma once

#include <set>

#include "core/profile/bundle_data_model.hpp"
#include "core/profile/common_states.hpp"
#include "core/profile/levels_info.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/reactive/reactive_map.hpp"
#include "sdk/environment.hpp"

namespace Kelvane::Core {

/// The framework's own save section: the settings and counters that many features share.
class CommonProfile final : public ProfileSection {
 public:
  template <class T>
  using Map = OrderedMap<std::string, T>;
  using Names = std::set<std::string>;

  static void Describe(Type<CommonProfile>& type);
  std::string Name() const override { return "Common"; }

  /// Notes a moment of the clock; the latest moment never goes back.
  void SeeMoment(DateTime now);
  /// Notes the pause at `now`, or at the latest moment seen if that is later.
  void Pause(DateTime now);
  /// The whole seconds from the pause to `now`: 0 while the clock stands before it, and at most INT32_MAX. Nothing
  /// without a pause.
  std::optional<int> SecondsAway(DateTime now) const;

  DateTime FirstOpen;
  /// When the app last lost focus or quit, or the latest moment seen before that if the clock was turned back.
  std::optional<DateTime> PauseTime;
  /// The latest moment that the game has seen, so that a clock turned back and forth counts no time away twice.
  std::optional<DateTime> LatestMoment;
  ReactiveProperty<float> TotalPlayTime;

  // Consent and permissions
  ReactiveProperty<ConsentStatus> GoogleConsent{ConsentStatus::Required};
  ReactiveProperty<GdprState> Gdpr;
  ReactiveProperty<AttState> Att;
  ReactiveProperty<NotificationAccessState> NotificationAccessGranted;
  ReactiveProperty<bool> RateUsAccepted;
  ReactiveProperty<std::string> Email;

  // Settings
  ReactiveProperty<AudioState> Music;
  ReactiveProperty<AudioState> Sounds;
  ReactiveProperty<bool> Vibrations{true};

  // Daily gift and progress chest
  ReactiveProperty<int> DailyGiftGrade;
  ReactiveProperty<std::optional<DateTime>> DailyGiftAvailableDate;
  /// The points already shown; -1 until the load sets it.
  ReactiveProperty<int> ProgressChestLastPoints{-1};
  ReactiveProperty<int> ProgressChestGrade;
  ReactiveProperty<int> ProgressChestPoints;
  /// The daily challenge's month chests paid, "yyyy-MM/n" for a month's chest n from 0: written with their payout, so
  /// that a chest whose mark in the calendar's section a kill lost is still counted.
  Names ReceivedMonthChests;

  /// By track. Present once the section is ready, as are `BundleInfo` and `DeleteInfo`.
  std::optional<Map<Core::LevelsInfo>> LevelsInfo;

  // The wallet's storage
  Map<ReactiveProperty<uint32_t>> Collections;
  /// Expiry moments, in ticks from year 1.
  Map<ReactiveProperty<TimeSpan>> Timers;
  ReactiveMap<std::string, ReactiveProperty<bool>> NonConsumables;
  ReactiveMap<std::string, ReactiveProperty<int>> Wallet;
  Map<uint32_t> CollectionsCache;
  Map<double> TimersCache;
  Map<int> WalletCache;
  /// The currencies to which a remote starting balance no longer applies.
  Names UsedCurrencies;

  // Campaigns and ads
  ReactiveProperty<bool> SkipAds;
  /// The ads' pre-bids ask for test bids.
  ReactiveProperty<bool> PrebidTestMode;
  ReactiveProperty<int> RewardedVideoCounter;
  ReactiveProperty<int> InterVideoCounter;
  /// Products bought in the store.
  ReactiveProperty<int> PurchasesCounter;
  /// The store's orders whose payouts this save holds, so that an order the store hands over again pays once.
  Names DeliveredStoreOrders;
  Map<ReactiveProperty<int>> RewardedProducts;
  std::optional<Map<BundleDataModel>> BundleInfo;
  /// The bundles whose clean-up has started and not finished.
  std::optional<Names> DeleteInfo;
  Names UsedDeepLinks;
  Names ViewedLimitedTimeOffer;
  ReactiveCollection<std::string> ViewedNews;
  /// The news's gifts that have paid.
  Names TakenNewsGifts;
  /// What is done once for good with a change of the wallet, and written with it: the welcome's cards of collections,
  /// a set's reward, a season pass's start that sets its currency to 0. A feature whose own save is lost or damaged
  /// finds them here and does none of them again.
  Names DoneOnce;
  ReactiveProperty<bool> ConsentGivenEventSent;
  ReactiveProperty<Tovrik::Environment> Env{Tovrik::Environment::Staging};

  // Attribution
  ReactiveProperty<bool> MistplayUser;
  bool AdjustSupportNewEvents = false;
  Names AdjustUniqueEventsSent;
  Map<int> AdjustRepeatableEventsSent;
  ReactiveProperty<double> LTV;

  // Development tools
  ReactiveProperty<bool> LogsWidgetEnabled;
  ReactiveProperty<StatsOverlayModuleState> OverlayFpsState{StatsOverlayModuleState::BACKGROUND};
  ReactiveProperty<StatsOverlayModuleState> OverlayRamState{StatsOverlayModuleState::BACKGROUND};
  ReactiveProperty<StatsOverlayModuleState> OverlayAudioState{StatsOverlayModuleState::BACKGROUND};
  ReactiveProperty<StatsOverlayModuleState> OverlayAdvancedState{StatsOverlayModuleState::BACKGROUND};

  // What older versions saved. Only migrations read it.
  ReactiveProperty<int> PassedLevels;
  ReactiveProperty<int> RepeatLevel;
  std::vector<int> RepeatLevelChain;
  int LevelsCount = -1;
  Map<EndlessPromoDataResult> EndlessPromoInfo;
  Map<Names> EndlessPromoDeleteInfo;

 private:
  void SectionCreated() override;
  void SectionLoaded() override;
  void MigrateLevels();
  void MigrateBundles();
};

}  // namespace Kelvane::Core
