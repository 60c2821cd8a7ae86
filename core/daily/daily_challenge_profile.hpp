#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "engine/base/date_time.hpp"
#include "engine/reactive/reactive_collection.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

/// A past day of the calendar whose start was paid for with a video today.
struct RewardedDay {
  static void Describe(Type<RewardedDay>& type);
  bool operator==(const RewardedDay&) const = default;

  int Month = 0;
  int Day = 0;
};

/// A month chest that was paid and marked while the wallet's save may not hold its payout yet: its receipt, what it
/// paid and the wallet's count of paid month chests once it is paid.
struct UnsettledMonthChest {
  static void Describe(Type<UnsettledMonthChest>& type);

  std::string Receipt;
  std::map<std::string, int> Amounts;
  int Count = 0;
};

/// The daily challenge calendar's progress. Its two-slot lists hold the current month in slot 0 and the month before
/// it in slot 1. It is saved when a day rolls over and when a day is passed, besides the saves of every section.
class DailyChallengeProfile final : public ProfileSection {
 public:
  static constexpr int CurrentSlot = 0;
  static constexpr int PreviousSlot = 1;

  DailyChallengeProfile();
  static void Describe(Type<DailyChallengeProfile>& type);

  /// Brings a document as it was read to the section's shape: the keys of older versions moved to their new ones,
  /// two slots of counts from 0, and each month's passed days from 1 to 31, each once. Loading runs it.
  void Normalize();
  /// The latest day of the month, up to today in the current one, that is not passed; today, or the previous month's
  /// last day, when every day is.
  DateTime GetLastNotPassedDay(bool current) const;
  const ReactiveCollection<int>& PassedDays(int slot) const {
    return slot == CurrentSlot ? CurrentMonthPassedDays : PrevMonthPassedDays;
  }
  ReactiveCollection<int>& PassedDays(int slot) {
    return slot == CurrentSlot ? CurrentMonthPassedDays : PrevMonthPassedDays;
  }

  ReactiveProperty<int> TotalPassedDays;
  /// The grade of each month's next chest.
  std::vector<int> MonthsGarde{0, 0};
  /// The passed days that each month's chest bar last finished filling to.
  std::optional<std::vector<int>> LastChestProgress;
  ReactiveCollection<int> ReceivedMonthChest;
  ReactiveCollection<int> PrevMonthPassedDays;
  ReactiveCollection<int> CurrentMonthPassedDays;
  /// The day the calendar last rolled over to.
  ReactiveProperty<DateTime> CurrentDay;
  /// Today is among the current month's passed days.
  ReactiveProperty<bool> FirstDailyOpen;
  DateTime SelectedDay;
  /// Emptied at each new day.
  std::vector<RewardedDay> RewardedDays;
  /// Written with the chest's mark, and forgotten once the wallet's save holds the payout.
  std::vector<UnsettledMonthChest> UnsettledChests;

  // The forms of older versions, read once.
  std::optional<std::vector<int>> MonthReceivedChest;
  std::optional<std::vector<int>> PassedPrevMonthDays;
  std::optional<std::vector<int>> PassedCurrentMonthDays;

 private:
  void SectionLoaded() override { Normalize(); }
};

}  // namespace Kelvane::Core
