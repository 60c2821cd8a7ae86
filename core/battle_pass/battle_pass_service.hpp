#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "core/marketing/product_def.hpp"
#include "core/services/service.hpp"
#include "core/wallet/wallet_settlement.hpp"
#include "engine/reactive/subject.hpp"
#include "sdk/model/attributes.hpp"
#include "sdk/model/lto_info.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class BattlePassConfig;
class CommonProfile;
class TovrikService;
class Wallet;

/// Turns the limited-time offers that describe season passes into passes, keeps their stages up to date, measures
/// their progress from the wallet, reports each stage reached and answers which rewards wait to be collected.
class BattlePassService final : public Service {
 public:
  /// The wallet's count of paid claims, which `WalletSettlement` keeps.
  static constexpr std::string_view PaidClaimsCounter = "battlePassPaidClaims";
  /// The keys of a pass offer's screen attributes and of its payouts.
  static constexpr std::string_view IdKey = "id";
  static constexpr std::string_view CurrencyKey = "currency";
  static constexpr std::string_view StagesKey = "stages";
  static constexpr std::string_view StageIndexKey = "stage_";
  static constexpr std::string_view PayoutStageKey = "stage";
  static constexpr std::string_view ItemsKey = "items";
  static constexpr std::string_view ItemBonusKey = "bonus";
  static constexpr std::string_view ItemQuantityKey = "count";
  static constexpr std::string_view HeaderIdKey = "header_id";
  static constexpr int BonusProductIndex = 0;
  static constexpr int PaidProductIndex = 1;

  /// Rest of the stage in progress, and the number of stages reached.
  struct Progress {
    int Rest = 0;
    int StagesReached = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
  };
  using MergedItems = OrderedMap<std::string, float>;
  /// What a reward pays, for rewards whose items are alternatives rather than a bundle.
  using ItemsOfReward = std::function<std::vector<BattlePassStageRewardItem>(const BattlePassStageReward&)>;

  BattlePassService(Wallet& wallet, CommonProfile& walletSave, TovrikService& tovrikService,
                    AnalyticsService& analyticsService, BattlePassProfile& battlePassProfile,
                    BattlePassConfig& battlePassConfig);
  static void Describe(Type<BattlePassService>& type);
  std::string LogTag() const override { return "BattlePass"; }

  /// After a pass's stages have been built or rebuilt.
  Observable<> BattlePassUpdated() const { return _battlePassUpdated; }

  /// Makes a pass of the offer when its campaign is a pass.
  void ProcessLimitedTimeOffer(const Tovrik::LtoInfo& offer);
  /// Adds or refreshes the pass, builds its stages and watches its currency. A faulty offer is logged and, when its
  /// pass is new, makes no pass and leaves the wallet alone.
  void InitializeBattlePass(DateTime start, DateTime end, const Tovrik::AttributeMap& attributes,
                            const std::vector<ProductDef>& products);
  /// Whether the pass existed before, and the pass. A new one interrupts the others (unless several may run) and
  /// starts its currency at 0. Throws `ArgumentError` without an id or a currency.
  std::pair<bool, BattlePassInfo*> AddOrUpdateBattlePass(DateTime start, DateTime end,
                                                         const Tovrik::AttributeMap& attributes);
  void TryInterruptOldActiveBattlePasses(const std::string& lastBattlePassId);
  /// Rebuilds the stages after the one in progress (all of them for a new pass) and raises `BattlePassUpdated`.
  /// Throws `ArgumentError` without "stages" or the two bonus products, or when the first stage has no single payout.
  void UpdateBattlePassStages(const Tovrik::AttributeMap& attributes, const std::vector<ProductDef>& products,
                              bool isExistedBefore, BattlePassInfo& pass);

  BattlePassInfo* GetBattlePassInfo(const std::string& id);
  const BattlePassInfo* GetBattlePassInfo(const std::string& id) const;
  /// (0, 0) for an id without a pass.
  Progress GetPassProgress(const std::string& id) const;
  /// The active passes in the order they came.
  std::vector<std::pair<std::string, BattlePassInfo*>> GetActiveBattlePasses();

  void ActiveBattlePassProcessing();
  /// Reports each stage that an active pass has reached since it was last recorded.
  void TrySubmitActiveBattlePassNewEarnedItems();
  void RecordActiveBattlePassProgress();

  /// Nothing for an id without a pass.
  std::optional<std::vector<BattlePassStageReward>> GetAvailableItems(const std::string& id) const;
  int GetNumberOfAvailableItems(const std::string& id) const;
  /// "available" or "unavailable", as the pass's events report its waiting rewards.
  std::string RewardsAvailability(const std::string& id) const;
  void UpdateLastKnownItemsToOpenCount(const std::string& id);
  /// The rewards ready to collect, added up by bonus id in the order met.
  MergedItems GetAvailableItemsMerged(const std::string& id) const;
  MergedItems GetAvailableItemsMerged(const std::vector<std::string>& ids) const;
  MergedItems GetAvailableItemsMerged(const std::vector<std::string>& ids, const ItemsOfReward& itemsOf) const;
  std::vector<std::string> GetNotActiveAndNotFinishedPasses() const;
  /// Marks the passes finished, first collecting every opened reward if asked, and writes the section; says whether
  /// it is on disk.
  bool SetBattlePassFinished(const std::string& id, bool markItemsAsCollected);
  bool SetBattlePassFinished(const std::vector<std::string>& ids, bool markItemsAsCollected);
  /// Marks one reward collected, once its campaign's payout is in the wallet, and writes the section and then the
  /// wallet at once, so that a claim is never paid twice; `payMore` pays the rest (the game's cards) in the wallet's
  /// change that settles the claim. False when the reward was not ready to collect, or when it pays nothing before its
  /// mark and its mark cannot be written: then nothing is paid and it waits. Until the wallet is on disk the section
  /// keeps the claim's record with the count that the payout brings the wallet's count of paid claims to, and a start
  /// that finds the wallet's count below it makes the reward claimable again.
  bool MarkRewardCollected(const std::string& id, int stage, bool isPaid,
                           const std::vector<BattlePassStageRewardItem>& payout = {},
                           const std::function<void()>& payMore = {});
  /// Ends the claims that a kill cut short between the section's write and the wallet's. A record of an older version,
  /// which names no count, keeps its reward collected, and is logged. A claim whose mark the wallet's save holds, with
  /// its payout and count, stays collected though the section lost it.
  void SettleUnsettledClaims();

  /// The reward of a stage from one track's payouts; a stage without a single payout of its own takes the nearest
  /// earlier one's. Throws `ArgumentError` when even the first stage has none.
  BattlePassStageReward GetRewardForStage(const std::vector<PayoutDef>& payouts, int stageIndex) const;
  static std::vector<BattlePassStageRewardItem> GetItemsFromPayout(const PayoutDef& payout);
  static const ProductDef* GetBonusProductOrNullByIndex(const std::vector<ProductDef>& products, int index);
  /// The id that a pass campaign names (empty when it names none), or nothing for a campaign that is no pass.
  static std::optional<std::string> PassIdOf(const Tovrik::ICampaign* campaign);
  /// Null for an absent optional key; throws `ArgumentError` for an absent required one.
  static const Tovrik::AttributeValue* GetAttribute(const Tovrik::AttributeMap& attributes, std::string_view key,
                                                    bool isOptional);

 private:
  Task<> InitializeAsync() override;
  /// Throws `ArgumentError` for an offer that can make no pass.
  void ValidateOffer(const Tovrik::AttributeMap& attributes, const std::vector<ProductDef>& products) const;
  void BuildStages(const Tovrik::AttributeMap& attributes, const std::vector<ProductDef>& products, int stage,
                   int amount, std::vector<BattlePassStage>& stages) const;
  /// A reached stage keeps its saved rewards, but one whose saved amount did not read, and so pays nothing, takes the
  /// offer's again while it waits to be collected.
  void MendUnreadRewards(const std::vector<ProductDef>& products, BattlePassInfo& pass) const;
  void WatchCurrency(const std::string& currency);
  void ForgetSettledClaims();
  /// Completes the offer of a finished pass, which takes its widget off the farm.
  void CompleteOfferOf(const std::string& id);
  /// Marks collected again each reward whose claim the wallet's save holds and the section does not.
  void CollectClaimsTheWalletHolds();
  int Balance(const std::string& currency) const;

  Wallet& _wallet;
  CommonProfile& _walletSave;
  TovrikService& _tovrikService;
  AnalyticsService& _analyticsService;
  BattlePassProfile& _battlePassProfile;
  BattlePassConfig& _battlePassConfig;
  std::vector<std::string> _watchingCurrencies;
  /// The offer that made each pass, by the pass's id, as the SDK has told of them in this run.
  std::map<std::string, std::string> _offerOfPass;
  Subject<> _battlePassUpdated;
  WalletSettlement _settlement;
};

}  // namespace Kelvane::Core
