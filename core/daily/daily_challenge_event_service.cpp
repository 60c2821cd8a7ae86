/*
 * Turns the steps of the daily challenge into analytics events and campaign requests, and records
 * passed days and rewarded starts in the profile. Day events go through LogDayEvent, and
 * LogAndRequest adds a campaign request whose result goes back to the caller.
 * DailyChallengeRewardStart runs its campaign itself, because an applied result has to be stored.
 * The chest events rely on the order in which PassSelectedMonthDay adds days.
 */
#include "core/daily/daily_challenge_event_service.hpp"

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/saturating.hpp"

namespace Kelvane::Core {

using namespace CalendarDates;
using Entry = DailyChallengeOpenedEvent::DailyChallengeEntry;

void DailyChallengeEventService::Describe(Type<DailyChallengeEventService>& type) {
  type.Bases<Service>();
  RequireService<TovrikService, AnalyticsService, DailyChallengeService>(type);
}

// One past the number of days passed in total: none gives 1, 12 give 13. The sum saturates, so a
// full counter stays at its limit instead of wrapping.
int DailyChallengeEventService::MaxDailyLevelKey() const { return SaturatingAdd(_profile.TotalPassedDays.Value(), 1); }

int DailyChallengeEventService::GetLevelNumber(std::optional<DateTime> date) const {
  const DateTime day = date.value_or(_profile.SelectedDay);
  const int levels = _instruction ? _instruction->DailyChallengeLevelsCount() : 0;
  if (!_instruction) return 2;
  // A host without levels counts one.
  if (levels < 1) return 1;
  const std::chrono::year_month_day calendar = day.CalendarDay();
  // Counted from 1, so 1 January is 1 and 1 February is 32.
  const auto dayOfYear = (std::chrono::sys_days(calendar) - std::chrono::sys_days(calendar.year() / 1 / 1)).count() + 1;
  // Levels repeat through the year: with 30 levels, day 30 plays 30, day 31 plays 1 and day 32
  // plays 2. The count is at least 1 here, so the remainder is defined.
  return static_cast<int>((dayOfYear - 1) % levels) + 1;
}

void DailyChallengeEventService::UpdateUserAnalytics(int levelNumber) {
  UserProperties properties;
  properties["game_mode"] = std::string(Mode);
  properties["level"] = levelNumber;
  properties["max_level"] = MaxDailyLevelKey();
  _analytics.LogUserProperties(properties);
}

template <class E, class... Extra>
void DailyChallengeEventService::LogDayEvent(DateTime date, Extra... extra) {
  const int level = GetLevelNumber(date);
  // The user properties go first, so they already hold this day's level when the event is logged.
  UpdateUserAnalytics(level);
  _analytics.LogEvent(E(Mode, MaxDailyLevelKey(), level, date.ToString(DateFormat), std::move(extra)...));
}

template <class E>
Task<CampaignResult> DailyChallengeEventService::LogAndRequest(const char* spot) {
  // This is not a coroutine, so the event is logged on the call itself, before the task is awaited
  // and whatever the campaign's result.
  LogDayEvent<E>(_profile.SelectedDay);
  return _campaigns.RequestCampaign(spot);
}

void DailyChallengeEventService::DailyChallengeOpened(Entry entry) {
  LogDayEvent<DailyChallengeOpenedEvent>(Today(), entry);
}

void DailyChallengeEventService::DailyChallengeOpened() {
  // Without level info, or without an entry for the common levels, the event reports 0.
  int passed = 0;
  if (_commonProfile.LevelsInfo) {
    const auto found = _commonProfile.LevelsInfo->find(DefaultLevelsName::Common);
    if (found != _commonProfile.LevelsInfo->end()) passed = found->second.PassedLevels.Value();
  }
  _analytics.LogEvent(DailyChallengeLevelLockEvent(passed));
}

void DailyChallengeEventService::DailyChallengeRewardClaimed(bool isSelectedAvailable) {
  const auto [date, grade] = GetLastAvailableChestData(isSelectedAvailable);
  LogDayEvent<DailyChallengeRewardClaimedEvent>(date, grade);
}

void DailyChallengeEventService::DailyChallengeRewardDoubled(bool isSelectedAvailable) {
  const auto [date, grade] = GetLastAvailableChestData(isSelectedAvailable);
  LogDayEvent<DailyChallengeRewardDoubledEvent>(date, grade);
}

Task<bool> DailyChallengeEventService::DailyChallengeRewardStart() {
  // Copied before the wait: the calendar can change SelectedDay while the campaign runs, and the
  // reward and the event must name the day that was started.
  const DateTime day = _profile.SelectedDay;
  const int level = GetLevelNumber(day);
  UpdateUserAnalytics(level);
  const std::optional<CampaignHandle> handle = _campaigns.CampaignFor(StartSpot, {}, /*silent=*/false);
  CampaignResult result = CampaignResult::None;
  if (handle && handle->Campaign) {
    const Tovrik::ICampaign& campaign = *handle->Campaign;
    if (!dynamic_cast<const Tovrik::RewardedVideoCampaign*>(&campaign))
      LogError(fmt::format("daily_challenge_start campaign should be RewardedVideoCampaign but it`s a {}",
                           DescriptionOf(campaign.Type)));
    result = co_await _campaigns.RunCampaign(*handle, {});
  }
  // Only an applied campaign marks the day; with none to run, the result stays None. The event
  // below is logged in either case.
  if (result == CampaignResult::Applied) _profile.RewardedDays.push_back({MonthNumber(day), DayOf(day)});
  _analytics.LogEvent(DailyChallengeRewardStartEvent(Mode, MaxDailyLevelKey(), level, day.ToString(DateFormat)));
  co_return true;
}

Task<CampaignResult> DailyChallengeEventService::DailyChallengeChest() {
  return LogAndRequest<DailyChallengeChestEvent>(ChestSpot);
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeRestartFromLoseScreen() {
  return LogAndRequest<DailyChallengeRestartFromLoseScreenEvent>("daily_challenge_restart_from_losescreen");
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeRestartFromPauseScreen() {
  return LogAndRequest<DailyChallengeRestartFromPauseScreenEvent>("daily_challenge_restart_from_pausescreen");
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeReviveFromLoseScreen() {
  return LogAndRequest<DailyChallengeReviveFromLoseScreenEvent>("daily_challenge_revive_from_losescreen");
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeMenuFromLoseScreen() {
  return LogAndRequest<DailyChallengeMenuFromLoseScreenEvent>("daily_challenge_menu_from_losescreen");
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeMenuFromWinScreen() {
  return LogAndRequest<DailyChallengeMenuFromWinScreenEvent>("daily_challenge_menu_from_winscreen");
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeMenuFromPauseScreen() {
  return LogAndRequest<DailyChallengeMenuFromPauseScreenEvent>("daily_challenge_menu_from_pausescreen");
}
Task<CampaignResult> DailyChallengeEventService::DailyChallengeContinueFromPauseScreen() {
  return LogAndRequest<DailyChallengeContinueFromPauseScreenEvent>("daily_challenge_pause_screen_continue");
}

void DailyChallengeEventService::LevelOpened() {
  LogDayEvent<DailyLevelEvents::LevelOpenedEvent>(_profile.SelectedDay);
}
void DailyChallengeEventService::LevelStarted() {
  LogDayEvent<DailyLevelEvents::LevelStartedEvent>(_profile.SelectedDay);
}
void DailyChallengeEventService::LevelCompleted() {
  // Logged before the day is added, so the event's highest level does not yet count this pass.
  LogDayEvent<DailyLevelEvents::LevelCompletedEvent>(_profile.SelectedDay);
  PassSelectedMonthDay(_profile.SelectedDay);
}
void DailyChallengeEventService::LevelFailed() {
  LogDayEvent<DailyLevelEvents::LevelFailedEvent>(_profile.SelectedDay);
}

std::pair<DateTime, int> DailyChallengeEventService::GetLastAvailableChestData(bool isSelectedAvailable) const {
  const std::chrono::year_month current = MonthOf(Today());
  const bool selectedIsCurrent = MonthOf(_profile.SelectedDay) == current;
  // True picks the selected day's month, false the other of the two. With a day of the previous
  // month selected, true gives the previous slot and false the current one.
  const int slot = (isSelectedAvailable == selectedIsCurrent) ? DailyChallengeProfile::CurrentSlot
                                                              : DailyChallengeProfile::PreviousSlot;
  const std::chrono::year_month month = slot == DailyChallengeProfile::CurrentSlot ? current : MonthBefore(current);
  const ReactiveCollection<int>& passed = _profile.PassedDays(slot);
  // The day added last, not the greatest: after passing 3, 7 and 5 it is 5. With no day passed,
  // the 1st stands in.
  const int day = passed.Count() > 0 ? passed[passed.Count() - 1] : 1;
  return {DateIn(month, day), SaturatingAdd(_profile.MonthsGarde[slot], 1)};
}

void DailyChallengeEventService::PassSelectedMonthDay(DateTime passedDay) {
  const std::chrono::year_month current = MonthOf(Today());
  const std::chrono::year_month month = MonthOf(passedDay);
  // Just two months are kept. A March day finished in May fits neither, so it is not counted, and
  // the selection moves to the current month.
  if (month != current && month != MonthBefore(current)) {
    _profile.SelectedDay = _profile.GetLastNotPassedDay(true);
    return;
  }
  // The slot follows today's month, so a day selected before the month turned goes to the previous
  // slot.
  const int slot = MonthOf(_profile.SelectedDay) == current ? DailyChallengeProfile::CurrentSlot
                                                            : DailyChallengeProfile::PreviousSlot;
  ReactiveCollection<int>& days = _profile.PassedDays(slot);
  const int day = DayOf(passedDay);
  // A day counts once: replaying it changes neither the total nor the saved profile.
  if (days.Contains(day)) return;
  // Added at the end, where GetLastAvailableChestData looks for the latest pass; sorting the list
  // would change the chest's date.
  days.Add(day);
  _profile.TotalPassedDays.Set(SaturatingAdd(_profile.TotalPassedDays.Value(), 1));
  _profile.Save(false);
}

}  // namespace Kelvane::Core
