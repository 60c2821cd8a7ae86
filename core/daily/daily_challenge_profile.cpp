/*
 * Describes the saved state of the daily challenge and repairs it after loading. Normalize moves
 * values from older fields into their present collections, then forces each list into the shape
 * other code indexes without checks: two slots of counts from 0, and day numbers from 1 to 31
 * without repeats. The lookup of the last day not yet passed builds on those clean day lists.
 */
#include "core/daily/daily_challenge_profile.hpp"

#include <algorithm>

#include "core/daily/calendar_dates.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {
namespace {

using namespace CalendarDates;

/// Exactly two slots, each a count from 0.
void KeepTwoCounts(std::vector<int>& slots) {
  // Extra slots are cut and missing ones filled with 0, then negatives are raised: {5} becomes {5,
  // 0} and {-1, 2, 9} becomes {0, 2}.
  slots.resize(2, 0);
  for (int& value : slots) value = std::max(value, 0);
}

/// The day numbers of a month, each once.
void KeepDays(ReactiveCollection<int>& days) {
  std::vector<int> kept;
  for (const int day : days)
    if (day >= 1 && day <= 31 && std::ranges::find(kept, day) == kept.end()) kept.push_back(day);
  // A list that is already in order is left alone, so a reactive collection is not cleared and
  // refilled without need. {3, 3, 40, 7} would be rewritten as {3, 7}.
  if (kept == days.Items()) return;
  days.Clear();
  for (const int day : kept) days.Add(day);
}

void KeepTwoCounts(ReactiveCollection<int>& slots) {
  std::vector<int> kept = slots.Items();
  KeepTwoCounts(kept);
  if (kept == slots.Items()) return;
  slots.Clear();
  for (const int value : kept) slots.Add(value);
}

}  // namespace

void RewardedDay::Describe(Type<RewardedDay>& type) {
  type.Field("Month", &RewardedDay::Month);
  type.Field("Day", &RewardedDay::Day);
}

void UnsettledMonthChest::Describe(Type<UnsettledMonthChest>& type) {
  type.Field("Receipt", &UnsettledMonthChest::Receipt);
  type.Field("Amounts", &UnsettledMonthChest::Amounts).Range(0, MostSavedCount);
  type.Field("Count", &UnsettledMonthChest::Count).Range(0, MostSavedCount);
}

// Both slots must exist from the start, as the received counts are read and set by slot index.
DailyChallengeProfile::DailyChallengeProfile() : CurrentDay(Today()) {
  ReceivedMonthChest.Add(0);
  ReceivedMonthChest.Add(0);
}

void DailyChallengeProfile::Describe(Type<DailyChallengeProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("TotalPassedDays", &DailyChallengeProfile::TotalPassedDays).Range(0, MostSavedCount);
  type.Field("MonthsGarde", &DailyChallengeProfile::MonthsGarde);
  type.Field("LastChestProgress", &DailyChallengeProfile::LastChestProgress);
  type.Field("ReceivedMonthChest", &DailyChallengeProfile::ReceivedMonthChest);
  type.Field("PrevMonthPassedDays", &DailyChallengeProfile::PrevMonthPassedDays);
  type.Field("CurrentMonthPassedDays", &DailyChallengeProfile::CurrentMonthPassedDays);
  type.Field("CurrentDay", &DailyChallengeProfile::CurrentDay);
  type.Field("FirstDailyOpen", &DailyChallengeProfile::FirstDailyOpen);
  type.Field("SelectedDay", &DailyChallengeProfile::SelectedDay);
  type.Field("RewardedDays", &DailyChallengeProfile::RewardedDays);
  type.Field("UnsettledChests", &DailyChallengeProfile::UnsettledChests);
  // These three are older shapes of the data; Normalize carries them over into the collections
  // above.
  type.Field("MonthReceivedChest", &DailyChallengeProfile::MonthReceivedChest).Obsolete();
  type.Field("PassedPrevMonthDays", &DailyChallengeProfile::PassedPrevMonthDays).Obsolete();
  type.Field("PassedCurrentMonthDays", &DailyChallengeProfile::PassedCurrentMonthDays).Obsolete();
}

void DailyChallengeProfile::Normalize() {
  // Without a stored fill the bar counts as caught up: 12 passed days this month and 30 in the
  // previous one give {12, 30}.
  if (!LastChestProgress)
    LastChestProgress = std::vector<int>{CurrentMonthPassedDays.Count(), PrevMonthPassedDays.Count()};
  // Old counts are taken only while the present ones are all 0, so they cannot overwrite newer
  // progress. The reset keeps them from being applied again.
  if (MonthReceivedChest && std::ranges::all_of(ReceivedMonthChest, [](int count) { return count == 0; })) {
    std::vector<int> old = *MonthReceivedChest;
    KeepTwoCounts(old);
    ReceivedMonthChest.Clear();
    for (const int count : old) ReceivedMonthChest.Add(count);
    MonthReceivedChest.reset();
  }
  const auto migrate = [](std::optional<std::vector<int>>& old, ReactiveCollection<int>& days) {
    // Old days move only into an empty collection and are then dropped, so days already recorded
    // there win.
    if (!old || days.Count() != 0) return;
    for (const int day : *old) days.Add(day);
    old.reset();
  };
  migrate(PassedPrevMonthDays, PrevMonthPassedDays);
  migrate(PassedCurrentMonthDays, CurrentMonthPassedDays);
  // The repairs run after the moves, so that values from older fields are checked too.
  // LastChestProgress has a value by now, which makes the dereference below valid.
  KeepTwoCounts(MonthsGarde);
  KeepTwoCounts(*LastChestProgress);
  KeepTwoCounts(ReceivedMonthChest);
  KeepDays(PrevMonthPassedDays);
  KeepDays(CurrentMonthPassedDays);
}

// Looks backwards from today, or from the last day of the previous month. If today is the 10th and
// days 10, 9 and 7 are passed, the answer is the 8th. With all days passed it gives today or the
// month's last day.
DateTime DailyChallengeProfile::GetLastNotPassedDay(bool current) const {
  const DateTime today = Today();
  const std::chrono::year_month month = current ? MonthOf(today) : MonthBefore(MonthOf(today));
  const int limit = current ? DayOf(today) : DaysIn(month);
  const ReactiveCollection<int>& passed = current ? CurrentMonthPassedDays : PrevMonthPassedDays;
  // Comparing counts works because Normalize keeps each day once; repeated days would make the
  // month look complete too early.
  if (passed.Count() >= limit) return current ? today : DateIn(month, limit);
  for (int day = limit; day >= 1; --day)
    if (!passed.Contains(day)) return DateIn(month, day);
  return DateIn(month, limit);
}

}  // namespace Kelvane::Core
