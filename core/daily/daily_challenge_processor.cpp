/*
 * Decides when a month's chest is ready, puts its payout into the campaign's products and records
 * a paid chest so that a later start can tell whether it is still owed. GetGiftIfAvailable asks
 * for the campaign; ModifyProducts, PreprocessShow and ProcessPurchase serve it, the last relying
 * on the month that PreprocessShow noted. The daily profile holds a received count and a grade for
 * each of two month slots, while the common profile holds receipts. At start the two are brought
 * into agreement, once both profiles, the remote values, the service and the wallet have loaded.
 */
#include "core/daily/daily_challenge_processor.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/product_def.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Core {

using namespace CalendarDates;
using Slots = DailyChallengeProfile;

namespace {

std::chrono::year_month CurrentMonth() { return MonthOf(Today()); }

int NumberOf(std::chrono::year_month month) { return static_cast<int>(static_cast<unsigned>(month.month())); }

/// The month of the calendar whose number that is: the current one, else the one before it.
std::chrono::year_month CalendarMonth(int month) {
  // Any number but the current month's means the month before. In January, 12 gives December of
  // the year before, which a bare month number could not tell.
  return month == NumberOf(CurrentMonth()) ? CurrentMonth() : MonthBefore(CurrentMonth());
}

}  // namespace

void DailyChallengeModel::Describe(Type<DailyChallengeModel>& type) {
  type.Field("daily_challenge_month", &DailyChallengeModel::Month);
  // The range lets a capacity of 0 through; Models() drops such a chest afterwards.
  type.Field("daily_challenge_capacity", &DailyChallengeModel::Capacity).Range(0, 1'000'000);
  type.Field("items", &DailyChallengeModel::Items);
}

DailyChallengeProcessor::DailyChallengeProcessor(ICampaignRunner& campaigns, RemoteConfigService& remote,
                                                 DailyChallengeProfile& profile, DailyChallengeService& service,
                                                 DailyChallengeEventService& events, IPanelOf<ErrorPanel>& errorPanel,
                                                 CommonProfile& commonProfile, Wallet& wallet)
    : _campaigns(campaigns),
      _remote(remote),
      _profile(profile),
      _service(service),
      _events(events),
      _errorPanel(errorPanel),
      _commonProfile(commonProfile),
      _wallet(wallet),
      _settlement(wallet, commonProfile, std::string(PaidChestsCounter)) {}

// Chest 0 of March 2025 gives "2025-03/0". The zero padding matters: CountReceivedChests takes the
// first 8 characters, "2025-03/", as the month's prefix.
std::string DailyChallengeProcessor::ReceiptOf(std::chrono::year_month month, int chest) {
  return fmt::format("{:04}-{:02}/{}", static_cast<int>(month.year()), NumberOf(month), chest);
}

void DailyChallengeProcessor::Initialize() { InitializeAsync().Forget(); }

Task<> DailyChallengeProcessor::InitializeAsync() {
  co_await _profile.WaitForSection();
  co_await _commonProfile.WaitForSection();
  co_await _remote.LoadAwaiter();
  co_await _service.LoadAwaiter();
  co_await _wallet.LoadAwaiter();
  // Settling comes first, so that receipts it adds are already there when the counting step
  // matches and prunes them.
  SettleUnsettledChests();
  CountReceivedChests();
}

void DailyChallengeProcessor::SettleUnsettledChests() {
  if (_profile.UnsettledChests.empty()) return;
  for (const UnsettledMonthChest& chest : _profile.UnsettledChests) {
    // Unlike the payment in ProcessPurchase, this one changes the wallet itself, because the
    // runner's own payout did not reach the save. The receipt is added in the same step, so money
    // and receipt belong together.
    const auto pay = [this, &chest] {
      std::vector<Wallet::Amount> amounts;
      for (const auto& [currency, amount] : chest.Amounts) amounts.push_back({currency, static_cast<double>(amount)});
      _wallet.Change(std::string(WalletSource), amounts);
      _commonProfile.ReceivedMonthChests.insert(chest.Receipt);
    };
    if (_settlement.Pay(chest.Count, pay, std::string(WalletSource)))
      Log::Warning(
          fmt::format("[DailyChallenge] The month chest {} is paid now: its payout was not saved before the "
                      "game ended",
                      chest.Receipt));
  }
  // The records are dropped only once the save holds the payouts. Dropping them earlier would
  // leave nothing to pay from if the game ended in between.
  _settlement.DropOnceSaved([this] { ForgetSettledChests(); });
}

// Clears all records together and writes the profile at once. If the direct write fails, an
// immediate save is requested instead; with no records there is no write.
void DailyChallengeProcessor::ForgetSettledChests() {
  if (_profile.UnsettledChests.empty()) return;
  _profile.UnsettledChests.clear();
  if (!_profile.SaveNow()) _profile.Save(/*immediately=*/true);
}

void DailyChallengeProcessor::CountReceivedChests() {
  // Indexed by slot below, so the order here must match CurrentSlot and PreviousSlot.
  const std::chrono::year_month months[] = {CurrentMonth(), MonthBefore(CurrentMonth())};
  bool counted = false;
  for (const int slot : {Slots::CurrentSlot, Slots::PreviousSlot}) {
    // A receipt for the chest the counter points at means it was paid but its mark was lost. With
    // a counter of 1 and receipts ending in /1 and /2, two passes move it to 3, where no receipt
    // matches and the loop ends.
    while (_commonProfile.ReceivedMonthChests.contains(ReceiptOf(months[slot], _profile.ReceivedMonthChest[slot]))) {
      RecordChest(slot);
      counted = true;
    }
  }
  // Receipts of months that have left the calendar are of no more use.
  const auto kept = [&months](const std::string& receipt) {
    return receipt.starts_with(ReceiptOf(months[0], 0).substr(0, 8)) ||
           receipt.starts_with(ReceiptOf(months[1], 0).substr(0, 8));
  };
  const size_t before = _commonProfile.ReceivedMonthChests.size();
  std::erase_if(_commonProfile.ReceivedMonthChests, [&kept](const std::string& receipt) { return !kept(receipt); });
  // Each profile is saved only if it changed: the common one when receipts were pruned, the daily
  // one when a mark was caught up.
  if (_commonProfile.ReceivedMonthChests.size() != before) _commonProfile.Save();
  if (counted) _profile.Save(/*immediately=*/true);
}

// Moves the slot on by one chest. The received count keeps rising while the grade stops at the
// group's last index: with three chests the counts go 1, 2, 3 and the grades 1, 2, 2. That gap
// after the last chest is what makes IsAvailableIn answer no. Without a group the grade stays
// where it is.
void DailyChallengeProcessor::RecordChest(int slot) {
  const std::chrono::year_month month = slot == Slots::CurrentSlot ? CurrentMonth() : MonthBefore(CurrentMonth());
  _profile.ReceivedMonthChest.Set(slot, SaturatingAdd(_profile.ReceivedMonthChest[slot], 1));
  const std::optional<std::vector<DailyChallengeModel>> group = GetModels(NumberOf(month));
  const int last = group ? static_cast<int>(group->size()) - 1 : _profile.MonthsGarde[slot];
  _profile.MonthsGarde[slot] = std::clamp(_profile.MonthsGarde[slot] + 1, 0, std::max(last, 0));
}

// Reads the remote list once and keeps it until ModifyProducts clears _loaded. The pointer leads
// into _models, so it must not be held across a reload. A missing list and an empty one both give
// null.
const std::vector<DailyChallengeModel>* DailyChallengeProcessor::Models() {
  if (!_loaded) {
    // A chest that opens at no passed day would pay at every look.
    _models = ReadRemoteList<DailyChallengeModel>(_remote, ConfigFeatureId,
                                                  [](const DailyChallengeModel& model) { return model.Capacity >= 1; });
    // A grade is an index into this order, so chests must stand by rising capacity; groups cut
    // from the list keep it. Equal capacities stay in the order of the config.
    if (_models) std::ranges::stable_sort(*_models, {}, &DailyChallengeModel::Capacity);
    _loaded = true;
  }
  return _models && !_models->empty() ? &*_models : nullptr;
}

// Finds the chests of a calendar month by repeating the groups through the year. With three
// groups, May gives (5 - 1 + 12) % 3 = 1, so the chests whose Month is 1 are returned; group keys
// therefore count from 0. The result is a copy and survives a reload of the list.
std::optional<std::vector<DailyChallengeModel>> DailyChallengeProcessor::GetModels(int month) {
  const std::vector<DailyChallengeModel>* models = Models();
  if (!models) return std::nullopt;
  std::vector<int> keys;
  for (const DailyChallengeModel& model : *models)
    if (std::ranges::find(keys, model.Month) == keys.end()) keys.push_back(model.Month);
  const auto inGroup = [models](auto belongs) {
    std::vector<DailyChallengeModel> group;
    for (const DailyChallengeModel& model : *models)
      if (belongs(model)) group.push_back(model);
    return group;
  };
  // A single group serves all months, whatever its key is.
  if (keys.size() == 1) return *models;
  const int key = (month - 1 + 12) % static_cast<int>(keys.size());
  std::vector<DailyChallengeModel> group =
      inGroup([key](const DailyChallengeModel& model) { return model.Month == key; });
  // A month whose key no group has has no chest.
  if (group.empty()) return std::nullopt;
  return group;
}

std::optional<DailyChallengeModel> DailyChallengeProcessor::GetCurrentModel(int month) {
  const std::optional<std::vector<DailyChallengeModel>> group = GetModels(month);
  if (!group) return std::nullopt;
  // A month other than the current one is read from the previous slot, so callers should pass only
  // the calendar's two months.
  const int slot = month == NumberOf(CurrentMonth()) ? Slots::CurrentSlot : Slots::PreviousSlot;
  const int grade = _profile.MonthsGarde[slot];
  if (grade >= 0 && grade < static_cast<int>(group->size())) return (*group)[grade];
  // Reached when the grade lies outside the group, for instance after the config became shorter.
  // _models is set here, since a group was found in it.
  return _models->back();
}

std::optional<DailyChallengeModel> DailyChallengeProcessor::GetCurrentModel() {
  return GetCurrentModel(MonthNumber(_profile.SelectedDay));
}

std::optional<std::vector<DailyChallengeModel>> DailyChallengeProcessor::GetCurrentModels() {
  const std::chrono::year_month month = _service.SelectedMonth.Value() == DailyChallengeService::Month::Previous
                                            ? MonthBefore(CurrentMonth())
                                            : CurrentMonth();
  return GetModels(NumberOf(month));
}

int DailyChallengeProcessor::GetMaxCapacity(int month) {
  const std::optional<DailyChallengeModel> model = GetCurrentModel(month);
  if (!model) return 0;
  // Caps the capacity at the length of the month: a chest for 31 days opens after 30 in April.
  // Without the cap it could not be reached there.
  return std::min(model->Capacity, DaysIn(CalendarMonth(month)));
}

bool DailyChallengeProcessor::IsAvailableIn(int slot) {
  const std::chrono::year_month month = slot == Slots::CurrentSlot ? CurrentMonth() : MonthBefore(CurrentMonth());
  const int capacity = GetMaxCapacity(NumberOf(month));
  if (capacity < 1) return false;
  // Both conditions are needed: enough passed days, and a chest of this grade not yet received.
  // After the first of several chests count and grade are both 1, so the next one opens at its own
  // capacity; after the last of three they are 3 and 2, so nothing opens again.
  return _profile.PassedDays(slot).Count() >= capacity &&
         _profile.ReceivedMonthChest[slot] <= _profile.MonthsGarde[slot];
}

bool DailyChallengeProcessor::IsCurrentAvailable() { return IsAvailableIn(Slots::CurrentSlot); }

bool DailyChallengeProcessor::IsPrevAvailable() { return IsAvailableIn(Slots::PreviousSlot); }

bool DailyChallengeProcessor::IsSelectedAvailable() {
  return _service.SelectedMonth.Value() == DailyChallengeService::Month::Previous ? IsPrevAvailable()
                                                                                  : IsCurrentAvailable();
}

bool DailyChallengeProcessor::IsAvailable() { return IsCurrentAvailable() || IsPrevAvailable(); }

// The current month goes first when both have a chest ready. The previous month is also the answer
// when neither has, so this number alone does not prove that a chest is ready.
int DailyChallengeProcessor::GetAvailableMonth() {
  return NumberOf(IsCurrentAvailable() ? CurrentMonth() : MonthBefore(CurrentMonth()));
}

std::optional<DailyChallengeModel> DailyChallengeProcessor::GetChestAvailableModel() {
  return GetCurrentModel(GetAvailableMonth());
}

// True while the month to pay is still the one noted by PreprocessShow. _availableMonth starts at
// 0, which is no month's number, so the check fails if nothing was noted.
bool DailyChallengeProcessor::CheckNewMonthAdded() { return GetAvailableMonth() == _availableMonth; }

void DailyChallengeProcessor::ModifyProducts(std::vector<ProductDef>& products) {
  // Makes the next look at the models read the remote config again, so the payout below comes from
  // fresh values.
  _loaded = false;
  if (const std::optional<DailyChallengeModel> model = GetChestAvailableModel())
    AppendItemPayouts(products, model->Items, /*replace=*/true);
}

void DailyChallengeProcessor::PreprocessShow() { _availableMonth = GetAvailableMonth(); }

Task<> DailyChallengeProcessor::ProcessPurchase(CreativePanel&, const ProductDef& productDef, const Tovrik::ICampaign&,
                                                CampaignResult campaignResult) {
  return ProcessPurchase(campaignResult, productDef.Payout.value_or(std::vector<PayoutDef>()));
}

Task<> DailyChallengeProcessor::ProcessPurchase(CampaignResult campaignResult, std::vector<PayoutDef> paid) {
  if (campaignResult == CampaignResult::NoInternet) {
    co_await ShowNoInternetError();
    co_return;
  }
  // A campaign that was not applied records nothing, and neither does one whose month changed
  // since it was prepared.
  if (campaignResult != CampaignResult::Applied || !CheckNewMonthAdded()) co_return;
  const std::optional<std::vector<DailyChallengeModel>> group = GetModels(_availableMonth);
  if (!group) co_return;
  // Slot, month and receipt are all taken before RecordChest, which moves the counter and can
  // change which month has a chest ready.
  const int slot = IsCurrentAvailable() ? Slots::CurrentSlot : Slots::PreviousSlot;
  const std::chrono::year_month month = slot == Slots::CurrentSlot ? CurrentMonth() : MonthBefore(CurrentMonth());
  // The runner's payout is in the wallet already. The calendar's mark goes with the record of that payout, which a
  // start whose wallet on disk lacks it pays; the receipt and the wallet's count go into the payout's write, and a
  // start that finds them without the mark takes the mark from the receipt.
  UnsettledMonthChest record{.Receipt = ReceiptOf(month, _profile.ReceivedMonthChest[slot]),
                             .Count = _settlement.NextCount()};
  // Only currencies with a payable count enter the record, and payouts of the same type add up: 50
  // and 20 become 70.
  for (const PayoutDef& payout : paid)
    if (IsPayableCount(payout.Quantity) && _wallet.Currencies.IsCurrency(payout.Type))
      record.Amounts[payout.Type] += static_cast<int>(payout.Quantity);
  // The record and the mark must go into the same write. A mark saved without its record would
  // leave a later start unable to see that the payout is still owed.
  _profile.UnsettledChests.push_back(record);
  RecordChest(slot);
  if (!_profile.SaveNow()) _profile.Save(/*immediately=*/true);
  // Adds only the receipt, as the runner has already changed the wallet. The count was put in the
  // record beforehand, so a later start can compare it with the wallet's.
  _settlement.Pay(
      record.Count, [this, &record] { _commonProfile.ReceivedMonthChests.insert(record.Receipt); },
      std::string(WalletSource));
  _settlement.DropOnceSaved([this] { ForgetSettledChests(); });
  if (!_profile.UnsettledChests.empty())
    Log::Warning(fmt::format("[DailyChallenge] The month chest {} is not on disk yet", record.Receipt));
}

// Input stays disabled until the wait is over, because the guard lives as long as this coroutine.
// The stored fill is only read here; the wait ends when it is raised elsewhere to the number of
// passed days.
Task<> DailyChallengeProcessor::WaitForFill(int slot) {
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  // A fill that stopped past the passed days has caught up as well.
  co_await WaitUntil([this, slot] { return (*_profile.LastChestProgress)[slot] >= _profile.PassedDays(slot).Count(); });
}

Task<> DailyChallengeProcessor::GetGiftIfAvailable() {
  const bool current = IsCurrentAvailable();
  const bool previous = IsPrevAvailable();
  if (!current && !previous) co_return;
  const bool currentSelected = _service.SelectedMonth.Value() == DailyChallengeService::Month::Current;
  // Only the selected month's bar is waited for. If the current month has a chest while the
  // previous one is selected, neither wait runs and the campaign is asked without it.
  if (current && currentSelected) co_await WaitForFill(Slots::CurrentSlot);
  if (previous && !currentSelected) co_await WaitForFill(Slots::PreviousSlot);
  if (!_campaigns.SessionStarted()) {
    const Disposable input = Utilities::InputUtility::DisableEventSystem();
    co_await WaitUntil([this] { return _campaigns.SessionStarted(); });
  }
  _events.DailyChallengeChest().Forget();
}

Task<> DailyChallengeProcessor::ShowNoInternetError() {
  const Ref<ErrorPanel> error = co_await _errorPanel.LoadPanel();
  // The panel may fail to load; the error is then skipped and the purchase step still ends.
  if (error) co_await error->ShowAndWaitForResult(ErrorPanel::ErrorType::NoInternet);
}

}  // namespace Kelvane::Core
