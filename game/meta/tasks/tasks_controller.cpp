/*
 * Sells the building tasks of regular areas and event modes for stars, and pays an area's chest
 * along with the purchase that completes it. BuyTask and BuyEventTask take the same path: check,
 * build the new progress on a copy, save it with a record of the payment, then charge the wallet
 * through the settlement. That record bridges two separate saves, and SettleUnsettledPurchase goes
 * through the records still waiting, which has to happen before anything recounts the stars. The
 * task lists are worked out from the config and the progress at each call, so they need no refresh
 * after a purchase.
 */
#include "game/meta/tasks/tasks_controller.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

// Null for a missing list and for an empty id, so callers have one check for an area that cannot
// be found.
const LocationSetup* Find(const LocationsSource* list, const std::string& id) {
  return list && !id.empty() ? list->GetLocationSetup(id) : nullptr;
}

/// The wallet's mark of a regular area whose chest is paid, which a lost farm section cannot take.
std::string ChestMark(const std::string& locationId) { return "area_chest/" + locationId; }

// Null for a mode that has no record yet; callers then treat it as one with no completed tasks.
const LocationProgressModel* EventProgress(const TimeLimitedEventsProgress& events, const std::string& eventId) {
  const auto found = events.Progressions.find(eventId);
  return found == events.Progressions.end() ? nullptr : &found->second.CurrentLocation;
}

// Counts blocked tasks too, unlike GetTasks, since this serves sums over all that is left to pay.
std::vector<TaskSetup> NotCompleted(const LocationSetup& location, const LocationProgressModel& progress) {
  std::vector<TaskSetup> open;
  for (const TaskSetup& task : location.Tasks) {
    if (!progress.IsTaskCompleted(task.Id)) open.push_back(task);
  }
  return open;
}

}  // namespace

std::vector<TaskSetup> TasksController::GetTasks(const LocationSetup& location,
                                                 const std::vector<std::string>& completedTasks) {
  const auto isCompleted = [&](const std::string& id) { return Utilities::Contains(completedTasks, id); };
  std::vector<TaskSetup> visible;
  for (const TaskSetup& task : location.Tasks) {
    // A task without blocking tasks shows at once. If B waits for A, and C for A and B, then
    // completing A shows B alone, and C follows after B.
    if (!isCompleted(task.Id) && std::ranges::all_of(task.BlockingTasks, isCompleted)) visible.push_back(task);
  }
  return visible;
}

const LocationSetup* TasksController::CurrentLocation() const {
  return Find(_locations.LocationsSource(), _progress.CurrentLocation.Id);
}

const LocationSetup* TasksController::EventLocation(const std::string& eventId) const {
  return Find(_locations.EventsLocationsSource(), eventId);
}

std::vector<TaskSetup> TasksController::GetCurrentTasks() const {
  const LocationSetup* location = CurrentLocation();
  return location ? GetTasks(*location, _progress.CurrentLocation.CompletedTasks) : std::vector<TaskSetup>();
}

std::vector<TaskSetup> TasksController::GetEventTasks(const std::string& eventId) const {
  const LocationSetup* location = EventLocation(eventId);
  // The progress may be missing while the config knows the mode; its first tasks are then offered
  // as for a fresh start.
  const LocationProgressModel* progress = EventProgress(_events, eventId);
  return location ? GetTasks(*location, progress ? progress->CompletedTasks : std::vector<std::string>())
                  : std::vector<TaskSetup>();
}

std::vector<TaskSetup> TasksController::GetEventAllNonCompletedTasks(const std::string& eventId) const {
  const LocationSetup* location = EventLocation(eventId);
  if (!location) return {};
  const LocationProgressModel* progress = EventProgress(_events, eventId);
  return NotCompleted(*location, progress ? *progress : LocationProgressModel());
}

const TaskSetup* TasksController::GetTaskSetupById(const std::string& taskId) const {
  const LocationSetup* location = CurrentLocation();
  return location ? location->GetTaskSetupById(taskId) : nullptr;
}

const TaskSetup* TasksController::GetEventTaskSetupById(const std::string& eventId, const std::string& taskId) const {
  const LocationSetup* location = EventLocation(eventId);
  return location ? location->GetTaskSetupById(taskId) : nullptr;
}

int TasksController::StarsBalance() const { return _stars.StarsAmount().Value(); }

// Gives the id of the area that holds the bought task, which SettlePurchase needs for the chest
// mark. The current area counts only if the task is completed there; in a finished area it is
// enough that the task is configured.
std::optional<std::string> TasksController::AreaOfBoughtTask(const std::string& taskId) const {
  if (_progress.CurrentLocation.IsTaskCompleted(taskId)) return _progress.CurrentLocation.Id;
  const LocationsSource* list = _locations.LocationsSource();
  for (const std::string& id : _progress.FinishedLocations)
    if (const LocationSetup* location = Find(list, id); location && location->GetTaskSetupById(taskId)) return id;
  return std::nullopt;
}

// Returns true only once the progress is on disk and the payment has been handed to the wallet.
// Each false leaves the stars, the completed tasks and the chest as they were.
bool TasksController::BuyTask(const std::string& taskId) {
  const LocationSetup* location = CurrentLocation();
  const TaskSetup* task = location ? location->GetTaskSetupById(taskId) : nullptr;
  const LocationProgressModel& current = _progress.CurrentLocation;
  // A save may hold a task as bought already; it is not paid for twice.
  if (!task || current.IsTaskCompleted(taskId) || !task->CostInStars.IsCoveredBy(StarsBalance())) return false;
  // One purchase at a time waits for the wallet to reach the disk: a new record would take the place of its own.
  if (!_progress.Unsettled.TaskId.empty() && !_common.SaveNow()) {
    Log::Warning(fmt::format("Task {} is not bought: the wallet cannot be saved", taskId));
    return false;
  }

  // The new state is built on a copy, so the live progress stays untouched until the chest is
  // known too.
  LocationProgressModel bought = current;
  bought.CompletedTasks.push_back(taskId);
  // The copy already holds the new task, so this is true for the purchase of the last open one.
  const bool done =
      std::ranges::all_of(location->Tasks, [&](const TaskSetup& each) { return bought.IsTaskCompleted(each.Id); });
  bought.State = done ? LocationState::Built : LocationState::InProgress;
  bought.IsIntroShown = true;
  // Has to be read before SetLocationFinished below, which would make each completed area look as
  // if it had paid already.
  const bool wasFinished =
      _progress.IsLocationFinished(location->Id) || _common.DoneOnce.contains(ChestMark(location->Id));
  const int areaNumber = _locations.LocationsSource()->GetLocationIndex(location->Id) + 1;
  // A location that a save already holds as finished, or whose chest the wallet's save holds, has paid its chest.
  const std::vector<BonusRewardData> chest =
      done && !wasFinished ? _appliedRewards.CreateChestRewards(_rewards.Data.GetRewardsByLocationId(location->Id))
                           : std::vector<BonusRewardData>();

  // The progress is written first with the record of the payment, so that a kill or a failed write before the wallet
  // is on disk too is mended by the next start. A purchase that cannot be recorded charges nothing.
  const LocationProgressModel before = current;
  const std::vector<std::string> finishedBefore = _progress.FinishedLocations;
  const std::string lastBoughtBefore = _progress.LastBoughtTaskId();
  _progress.SetLocationProgress(bought);
  _progress.SetLastBoughtTaskId(taskId);
  if (done) _progress.SetLocationFinished(location->Id);
  // The record names all that the payment consists of, so a later start can make it without
  // working out the price or the chest contents again.
  _progress.Unsettled = {.TaskId = taskId, .Count = _settlement.NextCount(), .Cost = task->CostInStars, .Chest = chest};
  if (!_progress.SaveNow()) {
    Log::Warning(fmt::format("Task {} is not bought: the farm's progress cannot be saved", taskId));
    // Puts back each value changed above. An empty record loses nothing, because an earlier one
    // had its wallet saved before this purchase went on.
    _progress.SetLocationProgress(before);
    _progress.FinishedLocations = finishedBefore;
    _progress.SetLastBoughtTaskId(lastBoughtBefore);
    _progress.Unsettled = {};
    return false;
  }

  // The stars, the chest and the count that the record names go into the wallet in one change.
  const auto pay = [&] {
    _stars.TryDecreaseStars(task->CostInStars.Stars(), "default");
    // Most purchases end here; the chest is filled only by the one that completes the area.
    if (chest.empty()) return;
    // The mark enters the wallet's save together with the rewards, so wasFinished finds it even if
    // the farm's progress is lost.
    _common.DoneOnce.insert(ChestMark(location->Id));
    _appliedRewards.SetRewards(AppliedRewardSource::LocationChest, chest);
    ApplyChestRewards(chest, /*isMode=*/false);
  };
  // The count is the same one that was saved in the record, which lets the settlement tell at a
  // later start whether this payment reached the wallet.
  _settlement.Pay(_progress.Unsettled.Count, pay, "default");
  if (!chest.empty()) _analyticsProgress.SetClaimAreaChestRequest(areaNumber);
  _progress.SettleOnceTheWalletIsSaved();
  LastBoughtBuildingId = task->IdItem;
  // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered bounds.
  // With 120 levels, level 121 is reported as 120.
  const int levelNumber = std::clamp(_levels.CurrentLevelNumber(), 0, std::max(_levels.GetLevelsCount(), 0));
  _analytics.LogEvent(TaskCompletedEvent(GetLevelMode(), areaNumber, levelNumber));
  return true;
}

// The counterpart of BuyTask for the current mode, with stars, chest and progress taken from the
// mode's own record. Other modes are refused, because the balance read here belongs to the current
// one.
bool TasksController::BuyEventTask(const std::string& eventId, const std::string& taskId) {
  if (eventId.empty() || eventId != _events.CurrentEvent.Value() || !_events.HasEventProgress(eventId)) return false;
  const LocationSetup* location = EventLocation(eventId);
  const TaskSetup* task = location ? location->GetTaskSetupById(taskId) : nullptr;
  EventProgressData& record = _events.GetEventProgress(eventId);
  const int balance = _eventStars.StarsAmount().Value();
  const auto offered = GetEventTasks(eventId);
  // The offered list already leaves out completed and blocked tasks, so this one check covers a
  // second purchase as well as one out of order.
  const bool isOffered = std::ranges::any_of(offered, [&](const TaskSetup& each) { return each.Id == taskId; });
  if (!task || !isOffered || !task->CostInStars.IsCoveredBy(balance)) return false;
  if (!record.Unsettled.TaskId.empty() && !_common.SaveNow()) {
    Log::Warning(fmt::format("Task {} of {} is not bought: the wallet cannot be saved", taskId, eventId));
    return false;
  }

  LocationProgressModel bought = record.CurrentLocation;
  bought.Id = eventId;
  bought.ConfigId.clear();
  bought.CompletedTasks.push_back(taskId);
  // Judged on the copy with the new task in it, as for the regular areas.
  const bool done =
      std::ranges::all_of(location->Tasks, [&](const TaskSetup& each) { return bought.IsTaskCompleted(each.Id); });
  bought.State = done ? LocationState::Built : LocationState::InProgress;
  bought.IsIntroShown = true;
  // A mode whose area a save already holds as finished has paid its chest.
  const std::vector<BonusRewardData> chest =
      done && !record.IsLocationFinished ? _appliedRewards.CreateChestRewards(_eventStars.EventConfig().RewardChest)
                                         : std::vector<BonusRewardData>();

  // As for the regular areas: the progress is written first, with the record of the payment.
  const EventProgressData before = record;
  record.CurrentLocation = bought;
  record.LastBoughtTaskId = taskId;
  if (done) record.IsLocationFinished = true;
  record.Unsettled = {.TaskId = taskId, .Count = _settlement.NextCount(), .Cost = task->CostInStars, .Chest = chest};
  if (!_events.SaveNow()) {
    Log::Warning(fmt::format("Task {} of {} is not bought: the mode's progress cannot be saved", taskId, eventId));
    record = before;
    return false;
  }

  // No chest mark is set in the wallet for a mode; the finished flag in its record is what keeps
  // the chest from being paid twice.
  const auto pay = [&] {
    _eventStars.TryDecreaseStars(task->CostInStars.Stars(), "default");
    if (chest.empty()) return;
    _appliedRewards.SetRewards(AppliedRewardSource::ModeChest, chest);
    ApplyChestRewards(chest, /*isMode=*/true);
  };
  _settlement.Pay(record.Unsettled.Count, pay, "default");
  _events.SettleOnceTheWalletIsSaved(eventId);
  LastBoughtBuildingId = task->IdItem;
  // Analytics name the mode by its id in lower case, where a regular purchase passes the level
  // mode.
  const std::string mode = Strings::ToLower(eventId);
  const int areaNumber = _locations.EventsLocationsSource()->GetLocationIndex(eventId) + 1;
  const int levelNumber = std::clamp(_levels.CurrentLevelNumber(), 0, std::max(_levels.GetLevelsCount(), 0));
  _analytics.LogEvent(TaskCompletedEvent(mode, areaNumber, levelNumber));
  if (!TimeLimitedEventTypeUtil::HasEvent(_wallet, eventId))
    _analytics.LogEvent(TimeLimitedEventPreviewTaskCompletedEvent(mode));
  return true;
}

// Makes up for one recorded payment if the wallet does not hold it yet. An empty eventId stands
// for the regular game. For a mode its progress entry must exist, since at() throws otherwise; the
// caller takes the ids from that same map.
void TasksController::SettlePurchase(const UnsettledPurchase& unsettled, const std::string& eventId) {
  const EventProgressData* record = eventId.empty() ? nullptr : &_events.Progressions.at(eventId);
  if (unsettled.Count < 1) {
    // Nothing tells whether the wallet holds it: taking its stars again could take them twice.
    Log::Warning(
        fmt::format("Task {} {} was bought by an older version, whose record names no count: its stars are "
                    "not taken again",
                    unsettled.TaskId, eventId.empty() ? "of the farm" : "of " + eventId));
    return;
  }
  // The mode's currency as its record kept it when the mode was entered.
  const EventCurrencyType eventCurrency =
      record && record->ConfigItemData ? record->ConfigItemData->CurrencyType : EventCurrencyType{};
  // The regular game's task may be of an area that it finished, and the next one open since.
  const std::optional<std::string> area = !record ? AreaOfBoughtTask(unsettled.TaskId)
                                          : record->CurrentLocation.IsTaskCompleted(unsettled.TaskId)
                                              ? std::optional(record->CurrentLocation.Id)
                                              : std::nullopt;
  if (!area) return;
  // Without a currency that the wallet knows there is nothing to charge the mode's price to, so
  // the chest is not given either.
  if (record && (eventCurrency == EventCurrencyType{} || !_wallet.Currencies.IsCurrency(eventCurrency))) return;
  const auto pay = [&] {
    if (record) {
      // Goes to the wallet directly, as the mode to settle need not be the current one. The amount
      // is held to the balance: a price of 5 with 3 held takes 3, and a negative balance takes 0.
      const int held = _wallet.Currencies.Get(eventCurrency).Value();
      _wallet.Remove(eventCurrency, std::clamp(unsettled.Cost.Stars(), 0, std::max(held, 0)), "default");
    } else {
      // Held to the balance in the same way, so a balance below the price cannot block the payment
      // that the record asks for.
      _stars.TryDecreaseStars(std::clamp(unsettled.Cost.Stars(), 0, std::max(StarsBalance(), 0)), "default");
    }
    if (unsettled.Chest.empty()) return;
    // Marks the area in which the task was found, which need not be the current one any more.
    if (!record) _common.DoneOnce.insert(ChestMark(*area));
    // The cards that the kill took are drawn again, as none of them had been shown.
    const AppliedRewardSource source = record ? AppliedRewardSource::ModeChest : AppliedRewardSource::LocationChest;
    // Worked on as a copy, because drawing the cards changes the list while the record is
    // read-only here.
    std::vector<BonusRewardData> chest = unsettled.Chest;
    _appliedRewards.GenerateCards(chest, DescriptionOf(source));
    ApplyChestRewards(chest, /*isMode=*/record != nullptr);
  };
  // A true result means that the payment was still owed and has been made just now, so the warning
  // stays out for records that the wallet already covered.
  if (_settlement.Pay(unsettled.Count, pay, "default"))
    Log::Warning(fmt::format("Task {} {} was bought before a kill or a failed write kept its stars: they are taken now",
                             unsettled.TaskId, eventId.empty() ? "of the farm" : "of " + eventId));
}

// Meant to run at a start, before the balance is read for anything else. With no records waiting,
// only the chest marks of finished areas are brought up to date.
void TasksController::SettleUnsettledPurchase() {
  // Every record of the regular game and of the modes, in the order of their counts, which one count of the wallet
  // reaches in turn.
  std::vector<std::pair<UnsettledPurchase, std::string>> waiting;
  // The records are copied, so both loops below keep their data whatever happens to the progress
  // while payments are made.
  if (!_progress.Unsettled.TaskId.empty()) waiting.emplace_back(_progress.Unsettled, "");
  for (const auto& [eventId, record] : _events.Progressions)
    if (!record.Unsettled.TaskId.empty()) waiting.emplace_back(record.Unsettled, eventId);
  // With counts 7 and 5 waiting, 5 is paid first; were 7 paid first, the wallet's count would have
  // passed 5 and its payment would look made.
  std::ranges::sort(waiting, std::ranges::less(), [](const auto& each) { return each.first.Count; });
  for (const auto& [unsettled, eventId] : waiting) SettlePurchase(unsettled, eventId);
  // Runs after all payments, since a record has to outlast the wallet change that it stands for.
  for (const auto& [unsettled, eventId] : waiting) {
    if (eventId.empty()) {
      _progress.SettleOnceTheWalletIsSaved();
    } else {
      _events.SettleOnceTheWalletIsSaved(eventId);
    }
  }
  // Areas finished before the wallet's save marked their chests: each has paid, or its record above has now.
  for (const std::string& id : _progress.FinishedLocations) _common.DoneOnce.insert(ChestMark(id));
}

// Counts the offered tasks that the balance covers one by one, not together: with 4 stars and
// prices of 3, 4 and 6 the amount is 2. The amount is also stored in the progress, so a call is
// more than a read.
int TasksController::GetAvailableTasksAmount() {
  const int balance = StarsBalance();
  const auto tasks = GetCurrentTasks();
  const int amount =
      int(std::ranges::count_if(tasks, [&](const TaskSetup& task) { return task.CostInStars.IsCoveredBy(balance); }));
  _progress.SetAvailableTasksAmount(amount);
  return amount;
}

int TasksController::GetAvailableEventTasksAmount(const std::string& eventId) {
  // The answer for any mode but the current one is 0, and the amount stored in its record stays as
  // it is.
  if (eventId.empty() || eventId != _events.CurrentEvent.Value() || !_events.HasEventProgress(eventId)) return 0;
  const int balance = _eventStars.StarsAmount().Value();
  const auto tasks = GetEventTasks(eventId);
  const int amount =
      int(std::ranges::count_if(tasks, [&](const TaskSetup& task) { return task.CostInStars.IsCoveredBy(balance); }));
  _events.GetEventProgress(eventId).AvailableTasksAmount = amount;
  return amount;
}

namespace {

/// Summed wide: each price may be as high as a save holds.
bool PaysForAll(int balance, const std::vector<TaskSetup>& tasks) {
  int64_t cost = 0;
  for (const TaskSetup& task : tasks) cost += task.CostInStars.Stars();
  return balance >= cost;
}

}  // namespace

// Blocked tasks are part of the sum, as they come up for sale later. An area with no open task
// costs 0, which any balance from 0 up covers.
bool TasksController::CanBuyRemainingTasks() const {
  const LocationSetup* location = CurrentLocation();
  return location && PaysForAll(StarsBalance(), NotCompleted(*location, _progress.CurrentLocation));
}

bool TasksController::CanBuyRemainingEventTasks(const std::string& eventId) const {
  // The event stars are the current mode's.
  if (eventId.empty() || eventId != _events.CurrentEvent.Value() || !EventLocation(eventId)) return false;
  // The location had to be checked first: an unknown mode gives an empty list, whose sum of 0
  // would pass as affordable.
  return PaysForAll(_eventStars.StarsAmount().Value(), GetEventAllNonCompletedTasks(eventId));
}

// Only lists what a chest holds, for showing it; the rewards are handed out by ApplyChestRewards.
std::vector<BonusRewardData> TasksController::ChestRewards(const RewardChestSetup& chest) const {
  return _appliedRewards.CreateChestRewards(chest, /*showEmptyCards=*/true);
}

// Hands out a chest's rewards in two ways: NoAds is something owned and is set in the wallet
// directly, while the rest is collected in one call. Both purchase paths and the settlement come
// through here inside their payment step, so the rewards join the same wallet change as the stars.
void TasksController::ApplyChestRewards(const std::vector<BonusRewardData>& rewards, bool isMode) {
  const std::string source = isMode ? "ModeCompleteChest" : "AreaCompleteChest";
  std::vector<BonusRewardData> counted;
  for (const BonusRewardData& reward : rewards) {
    if (reward.Type == BonusType::NoAds) {
      // Setting ownership to true has no amount to add up, so a second NoAds reward changes
      // nothing more.
      _wallet.SetOwned({{Core::WalletId(Core::NonConsumableType::NoAds), true}}, source);
    } else {
      counted.push_back(reward);
    }
  }
  _boosters.CollectReward(counted, source);
}

// Only regular purchases report this; a mode's purchases send the mode's own name instead.
LevelMode TasksController::GetLevelMode() const {
  return _spaceLeague.IsSpaceModeOn.Value() ? LevelMode::Space : LevelMode::Default;
}

}  // namespace Kelvane::Zovavod
