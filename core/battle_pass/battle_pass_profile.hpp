#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/profile/profile_section.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/describe/value_type.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

/// One item of a stage's reward: a bonus id and its amount.
struct BattlePassStageRewardItem {
  static void Describe(Kelvane::Type<BattlePassStageRewardItem>& type);

  /// A wallet currency, a booster, a card generator or another bonus that the reward claimers understand.
  std::string Type;
  float Quantity = 0;
  /// The item's own object from the offer, or the payout's context for a reward of one item.
  Json Context = Json::object();
};

/// What one track pays at one stage.
struct BattlePassStageReward {
  static void Describe(Kelvane::Type<BattlePassStageReward>& type);

  /// Empty for a reward of exactly one item; else the bonus id of the bundle (or of a rule that picks among its items).
  std::string Type;
  std::vector<BattlePassStageRewardItem> Payouts;
};

/// One stage of a pass: what it takes and what its two tracks pay.
struct BattlePassStage {
  static void Describe(Type<BattlePassStage>& type);

  /// Of the pass currency, counted from the end of the stage before.
  int AmountToUnlock = 0;
  BattlePassStageReward FreeProduct;
  BattlePassStageReward PaidProduct;
};

/// How far the player has seen and collected one pass.
struct BattlePassUserInfo {
  static void Describe(Type<BattlePassUserInfo>& type);

  /// Stages reached and the rest amount as the home page's widget last showed them.
  ReactiveProperty<int> LastViewedExternalPassLevel;
  ReactiveProperty<int> LastViewedExternalCurrencyCount;
  /// The same as the pass panel last showed them.
  ReactiveProperty<int> LastViewedInternalPassLevel;
  ReactiveProperty<int> LastViewedInternalProgressCount;
  /// Stage indexes whose reward on that track has been collected, each once.
  std::vector<int> CollectedFreeTierStages;
  std::vector<int> CollectedPaidTierStages;
  /// The number of stages reached, as last recorded; stages below it are opened.
  ReactiveProperty<int> LastOpenedStage;
  /// The rewards ready to collect, as last counted, for the widgets' badge.
  ReactiveProperty<int> LastKnownItemsToOpenCount;
};

/// One season pass, built from a limited-time offer.
struct BattlePassInfo {
  /// The only currency a pass may climb with: a pass's start sets its balance to 0, so a pass on any other currency
  /// would take the player's coins or stars.
  static constexpr std::string_view PassCurrency = "horseShoe";

  BattlePassInfo() = default;
  BattlePassInfo(std::string id, std::string currency, DateTime start, DateTime end);
  static void Describe(Type<BattlePassInfo>& type);

  /// At or after its end, by the UTC clock.
  bool IsEnded() const;
  /// Neither interrupted nor ended; the start plays no part.
  bool IsActive() const { return !IsInterrupted && !IsEnded(); }
  /// The rewards of the opened stages not collected yet, stage by stage, the free one before the paid one.
  std::vector<BattlePassStageReward> GetNotCollectedItems() const;
  /// Whether that track's reward of the stage is opened and not collected yet.
  bool IsReadyToCollect(int stage, bool isPaid) const;
  /// Marks every reward of every opened stage collected.
  void MarkOpenedItemsAsCollected();

  std::string Id;
  /// The wallet currency whose balance is the pass's progress.
  std::string Currency;
  DateTime StartDate;
  DateTime EndDate;
  /// Ended and wrapped up: its open rewards granted or dropped.
  bool IsFinished = false;
  /// A newer pass replaced it before its end; for good.
  bool IsInterrupted = false;
  /// A stage's index here is its identity everywhere; the player sees index + 1.
  std::vector<BattlePassStage> Stages;
  BattlePassUserInfo UserInfo;
};

/// A claim whose collected mark is on disk while the wallet that holds its payout may not be yet: the count that the
/// wallet's count of paid claims reaches with the payout. A start that finds the wallet's count below it takes the mark
/// back, so that the reward is claimed again rather than lost.
struct BattlePassClaimRecord {
  static void Describe(Type<BattlePassClaimRecord>& type);

  std::string PassId;
  int Stage = 0;
  bool IsPaid = false;
  int Count = 0;
};

/// Every season pass the player has been given, by id, and whether the panel has taught its first claim.
class BattlePassProfile final : public ProfileSection {
 public:
  static void Describe(Type<BattlePassProfile>& type);
  std::string Name() const override { return "BattlePass"; }

  /// Mends what a damaged file may hold: a pass on another currency is left out, each pass answers to its key, a
  /// collected list holds each stage once, and no more stages are opened than the pass has. Runs when it loads.
  void KeepUsablePasses();

  /// Added by the service, never removed.
  OrderedMap<std::string, BattlePassInfo> PassEntries;
  bool IsTutorialFinished = false;
  /// Claims whose payout the wallet had not written yet when their mark was.
  std::vector<BattlePassClaimRecord> UnsettledClaims;

 private:
  void SectionLoaded() override;
};

}  // namespace Kelvane::Core
