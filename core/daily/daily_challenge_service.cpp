/*
 * Compares the stored day with the device's date and rolls the calendar's profile over when they
 * differ. The check runs at start, about once a second from the frame loop, and when the app
 * resumes or gains focus. Each rollover changes the profile first and then notifies, so
 * subscribers read the new state. The queries below it answer for the selected month through
 * SelectedSlot, and a press of play goes through PlayAsync to the level's announcement.
 */
#include "core/daily/daily_challenge_service.hpp"

#include "core/common/engine_events_facade.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"

namespace Kelvane::Core {

using namespace CalendarDates;

void DescribeEnum(Enum<DailyChallengeService::Month>& values) {
  values.Add(DailyChallengeService::Month::Current, "Current").Add(DailyChallengeService::Month::Previous, "Previous");
}

void DailyChallengeService::Describe(Type<DailyChallengeService>& type) {
  type.Bases<Service>();
  RequireService<RemoteConfigService, ProfileService>(type);
}

Task<> DailyChallengeService::InitializeAsync() {
  co_await _profile.WaitForSection();
  // The rollover comes before the day is selected, or the selection would be made from the lists
  // of a month that has ended.
  CheckNewDate();
  _profile.SelectedDay = _profile.GetLastNotPassedDay(true);
  // Recomputed at each added day, since passing an earlier day must not count as passing today.
  // NewDay sets it back to false.
  AddDisposer(_profile.CurrentMonthPassedDays.OnAdd().Subscribe(
      [this](const auto&) { _profile.FirstDailyOpen.Set(_profile.CurrentMonthPassedDays.Contains(DayOf(Today()))); }));
  _lastCheck = Time::Real();
  AddDisposer(FrameLoop::Current().Every(FramePhase::Update, [this] {
    // Real time limits the date check to once a second, however many frames are drawn.
    if (Time::Real() - _lastCheck < 1) return;
    _lastCheck = Time::Real();
    CheckNewDate();
  }));
  AddDisposer(_engineEvents.OnEventFired().Subscribe([this](EngineEventType event) {
    if (event == EngineEventType::Resumed || event == EngineEventType::FocusGain) CheckNewDate();
  }));
}

void DailyChallengeService::CheckNewDate() {
  const DateTime stored = _profile.CurrentDay.Value();
  const DateTime today = Today();
  // A month of another year is another month: a player back after a year starts afresh.
  if (MonthOf(stored) == MonthOf(today)) {
    if (DayOf(stored) == DayOf(today)) return;
    NewDay();
    _dayChanged.OnNext();
    return;
  }
  // A stored day in January and today in February give true, and January is kept as the previous
  // month. January and March give false, since the month before March had no progress, and both
  // slots start empty.
  const bool isNextMonth = MonthOf(stored) + std::chrono::months(1) == MonthOf(today);
  AddNewCurrentMonth(isNextMonth);
  _monthChanged.OnNext(isNextMonth);
}

// The order matters: the previous list is refilled from the current one before that is cleared.
// NewDay comes last because it saves, and the save must hold the shifted slots too.
void DailyChallengeService::AddNewCurrentMonth(bool isNextMonth) {
  _profile.PrevMonthPassedDays.Clear();
  if (isNextMonth)
    for (const int day : _profile.CurrentMonthPassedDays) _profile.PrevMonthPassedDays.Add(day);
  _profile.CurrentMonthPassedDays.Clear();

  // Writes the previous slot first, while the current one still holds its value: slots of 2 and 1
  // become 0 and 2 in a following month, and 0 and 0 after a gap. The setter is passed in because
  // the reactive list is written through Set and the plain vectors by index.
  const auto shift = [isNextMonth](auto& slots, auto set) {
    set(DailyChallengeProfile::PreviousSlot, isNextMonth ? slots[DailyChallengeProfile::CurrentSlot] : 0);
    set(DailyChallengeProfile::CurrentSlot, 0);
  };
  shift(_profile.MonthsGarde, [this](int slot, int value) { _profile.MonthsGarde[slot] = value; });
  shift(_profile.ReceivedMonthChest, [this](int slot, int value) { _profile.ReceivedMonthChest.Set(slot, value); });
  shift(*_profile.LastChestProgress, [this](int slot, int value) { (*_profile.LastChestProgress)[slot] = value; });
  NewDay();
}

void DailyChallengeService::NewDay() {
  _profile.CurrentDay.Set(Today());
  _profile.RewardedDays.clear();
  _profile.FirstDailyOpen.Set(false);
  _profile.Save(false);
}

int DailyChallengeService::SelectedSlot() const {
  return SelectedMonth.Value() == Month::Previous ? DailyChallengeProfile::PreviousSlot
                                                  : DailyChallengeProfile::CurrentSlot;
}

int DailyChallengeService::PassedMonthDays() const { return _profile.PassedDays(SelectedSlot()).Count(); }

int DailyChallengeService::SelectedMonthsGarde() const { return _profile.MonthsGarde[SelectedSlot()]; }

int DailyChallengeService::SelectedMonthReceivedChest() const { return _profile.ReceivedMonthChest[SelectedSlot()]; }

bool DailyChallengeService::IsMonthPlayable() const {
  const DateTime today = Today();
  // The current month is limited by today's date: on the 10th, 9 passed days leave one to play and
  // 10 leave none. The previous month is limited by its full length.
  const int limit = SelectedMonth.Value() == Month::Previous ? DaysIn(MonthBefore(MonthOf(today))) : DayOf(today);
  return PassedMonthDays() < limit;
}

bool DailyChallengeService::IsDayRewardable(int month, int day) const {
  // This test looks at the selected day, not at the arguments, so callers pass the month and day
  // of the selection, as PlayAsync does.
  if (_profile.SelectedDay == Today()) return false;
  return std::ranges::find(_profile.RewardedDays, RewardedDay{month, day}) == _profile.RewardedDays.end();
}

bool DailyChallengeService::IsPreviousDayFeeExist() const {
  const std::optional<CampaignHandle> handle =
      _campaigns.CampaignFor(DailyChallengeEventService::StartSpot, {}, /*silent=*/true);
  return handle && handle->Campaign;
}

void DailyChallengeService::OnPlayButtonClicked(bool rewardable) { PlayAsync(rewardable).Forget(); }

Task<> DailyChallengeService::PlayAsync(bool rewardable) {
  _startedDate = _profile.SelectedDay;
  // The coroutine keeps its own copy, because both the selection and the member can change while
  // the video is awaited.
  const DateTime started = _startedDate;
  if (rewardable && IsDayRewardable(MonthNumber(started), DayOf(started))) {
    // A start that throws starts nothing; a video that the player cancels still starts the level.
    if (!co_await _events.DailyChallengeRewardStart()) co_return;
  }
  _levelStarted.OnNext(started);
}

}  // namespace Kelvane::Core
