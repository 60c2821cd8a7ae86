#pragma once

#include "core/services/service.hpp"
#include "engine/base/date_time.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {

class DailyChallengeEventService;
class DailyChallengeProfile;
class ICampaignRunner;
class IEngineEventsFacade;

/// Keeps the daily challenge calendar in step with the device's local date: a new day empties today's rewarded
/// starts, a new month moves the month just ended to the previous slot. It tells which month and day the calendar
/// shows and whether they can be played, and announces the selected day's level when it is to start.
class DailyChallengeService final : public Service {
 public:
  enum class Month { Current, Previous };

  DailyChallengeService(DailyChallengeProfile& profile, DailyChallengeEventService& events, ICampaignRunner& campaigns,
                        IEngineEventsFacade& engineEvents)
      : _profile(profile), _events(events), _campaigns(campaigns), _engineEvents(engineEvents) {}
  static void Describe(Type<DailyChallengeService>& type);
  std::string LogTag() const override { return "DailyChallengeService"; }

  void CheckNewDate();
  void AddNewCurrentMonth(bool isNextMonth);
  void NewDay();

  int PassedMonthDays() const;
  int SelectedMonthsGarde() const;
  int SelectedMonthReceivedChest() const;
  /// The profile's slot of the selected month.
  int SelectedSlot() const;
  bool IsMonthPlayable() const;
  /// A past day needs its video once a day; today never does.
  bool IsDayRewardable(int month, int day) const;
  /// A campaign answers the rewarded start's spot.
  bool IsPreviousDayFeeExist() const;
  void OnPlayButtonClicked(bool rewardable);

  ReactiveProperty<Month> SelectedMonth;
  /// After a month's rollover: whether the new month follows the old one.
  Observable<bool> OnMonthChanged() const { return _monthChanged; }
  /// After a new day inside the month.
  Observable<> OnDayChanged() const { return _dayChanged; }
  /// The day whose level is to start.
  Observable<DateTime> OnLevelStarted() const { return _levelStarted; }

 private:
  Task<> InitializeAsync() override;
  Task<> PlayAsync(bool rewardable);

  DailyChallengeProfile& _profile;
  DailyChallengeEventService& _events;
  ICampaignRunner& _campaigns;
  IEngineEventsFacade& _engineEvents;
  Subject<bool> _monthChanged;
  Subject<> _dayChanged;
  Subject<DateTime> _levelStarted;
  DateTime _startedDate;
  double _lastCheck = 0;
};

void DescribeEnum(Enum<DailyChallengeService::Month>& values);

}  // namespace Kelvane::Core
