#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/wallet/wallet_settlement.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
struct RewardChestSetup;
class BoostersProfile;
class CommonLevelsProgress;
class LocationsConfigProvider;
class LocationsRewardsConfig;
class MetaAnalyticsProgress;
class MetaCurrency;
class TimeLimitedEventsCurrency;
class MetaProgress;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
struct UnsettledPurchase;

/// The rules of tasks: which show, which the stars pay for, and what buying one does.
class TasksController {
 public:
  TasksController(MetaProgress& progress, MetaCurrency& stars, SpaceLeagueProgress& spaceLeague,
                  CommonLevelsProgress& levels, TimeLimitedEventsProgress& events, LocationsConfigProvider& locations,
                  MetaAnalyticsProgress& analyticsProgress, Core::AnalyticsService& analytics,
                  BoostersProfile& boosters, LocationsRewardsConfig& rewards, AppliedRewardsProvider& appliedRewards,
                  Core::CommonProfile& common, TimeLimitedEventsCurrency& eventStars, Core::Wallet& wallet)
      : _progress(progress),
        _stars(stars),
        _spaceLeague(spaceLeague),
        _levels(levels),
        _events(events),
        _locations(locations),
        _analyticsProgress(analyticsProgress),
        _analytics(analytics),
        _boosters(boosters),
        _rewards(rewards),
        _appliedRewards(appliedRewards),
        _common(common),
        _eventStars(eventStars),
        _wallet(wallet),
        _settlement(wallet, common, PaidCounterType::TaskPurchases) {}

  /// The tasks that are not bought and whose blocking tasks all are, in the location's order.
  static std::vector<TaskSetup> GetTasks(const LocationSetup& location, const std::vector<std::string>& completedTasks);

  std::vector<TaskSetup> GetCurrentTasks() const;
  std::vector<TaskSetup> GetEventTasks(const std::string& eventId) const;
  /// Blocked ones too.
  std::vector<TaskSetup> GetEventAllNonCompletedTasks(const std::string& eventId) const;
  const TaskSetup* GetTaskSetupById(const std::string& taskId) const;
  const TaskSetup* GetEventTaskSetupById(const std::string& eventId, const std::string& taskId) const;

  /// Pays for a task of the current location and builds it; the last one finishes the location and pays its chest.
  /// False, with nothing changed, when the stars do not reach, or the task is not the location's or is bought.
  /// Also false when the purchase cannot be recorded, or an earlier one still waits for the wallet to be saved. The
  /// purchase is on disk when it returns, and a kill or a failed write at any point neither loses its stars or its
  /// chest nor lets them pay twice.
  bool BuyTask(const std::string& taskId);
  /// The same for a task of the current event mode's area, paid with the mode's stars; its last task pays the mode's
  /// chest.
  bool BuyEventTask(const std::string& eventId, const std::string& taskId);
  /// Takes the stars of a purchase that was saved without its new balance, in the regular game and in every event
  /// mode, while the wallet's count of task purchases stands below its record's. Run before anything shows the stars.
  void SettleUnsettledPurchase();

  /// The shown tasks that the stars pay for, which is also recorded.
  int GetAvailableTasksAmount();
  /// The shown tasks of the event mode that its stars pay for, which is also recorded. Only for the current mode.
  int GetAvailableEventTasksAmount(const std::string& eventId);
  /// The stars pay for every task of the current area not bought yet, blocked ones included.
  bool CanBuyRemainingTasks() const;
  /// The same for the event's area and the event's stars, for the current event only.
  bool CanBuyRemainingEventTasks(const std::string& eventId) const;
  void ApplyChestRewards(const std::vector<BonusRewardData>& rewards, bool isMode);
  /// What the chest shows, one reward a row: what it pays, and a card row whose generator gives none with 0.
  std::vector<BonusRewardData> ChestRewards(const RewardChestSetup& chest) const;
  LevelMode GetLevelMode() const;

  /// The building of the task bought last while the farm is open.
  std::string LastBoughtBuildingId;

 private:
  const LocationSetup* CurrentLocation() const;
  const LocationSetup* EventLocation(const std::string& eventId) const;
  int StarsBalance() const;
  /// The regular area in which the farm's progress holds the task bought: the current one, or a finished one, as the
  /// area that the task finished is once the next one is open. Nothing when it is not bought.
  std::optional<std::string> AreaOfBoughtTask(const std::string& taskId) const;
  /// Pays the purchase that a record names, unless the wallet holds it; the record of the regular game has no event.
  void SettlePurchase(const UnsettledPurchase& unsettled, const std::string& eventId);

  MetaProgress& _progress;
  MetaCurrency& _stars;
  SpaceLeagueProgress& _spaceLeague;
  CommonLevelsProgress& _levels;
  TimeLimitedEventsProgress& _events;
  LocationsConfigProvider& _locations;
  MetaAnalyticsProgress& _analyticsProgress;
  Core::AnalyticsService& _analytics;
  BoostersProfile& _boosters;
  LocationsRewardsConfig& _rewards;
  AppliedRewardsProvider& _appliedRewards;
  Core::CommonProfile& _common;
  TimeLimitedEventsCurrency& _eventStars;
  Core::Wallet& _wallet;
  Core::WalletSettlement _settlement;
};

}  // namespace Kelvane::Zovavod
