/*
 * Plans local notifications once the notification and profile services have loaded, then keeps
 * part of that plan current. Regaining focus first settles whether the last inactivity reminder
 * came due, then replaces the conditional and pass reminders; a passed level replaces only the
 * pass ones. The two conditional reminders carry callbacks that decide whether they apply and
 * record the expected one in NotificationsProfile, which the next analysis reads and clears. Text
 * ids tie these steps together, because a registration is found again by its id.
 */
#include "game/notifications/notification_scheduler.hpp"

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/notifications/notification_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/async/time.hpp"
#include "engine/base/random.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/notifications/notifications_profile.hpp"
#include "game/notifications/user_actions_analysis_service.hpp"

namespace Kelvane::Zovavod {
namespace {

// The number goes into the id and both keys: Evening(3) has the id "evening_3" and the title key
// "local.notification.title.3.zovavod".
NotificationScheduler::Text Evening(int number) {
  return {fmt::format("evening_{}", number), fmt::format("local.notification.title.{}.zovavod", number),
          fmt::format("local.notification.subtitle.{}.zovavod", number)};
}
NotificationScheduler::Text Morning(int number) {
  return {fmt::format("morning_{}", number), fmt::format("local.notification.morning.title.{}.zovavod", number),
          fmt::format("local.notification.morning.subtitle.{}.zovavod", number)};
}
NotificationScheduler::Text Comeback(int number) {
  return {fmt::format("comeback_{}", number), fmt::format("local.notification.come.back.title.{}.zovavod", number),
          fmt::format("local.notification.come.back.subtitle.{}.zovavod", number)};
}
NotificationScheduler::Text NewArea(int number) {
  return {fmt::format("last_task_{}", number), fmt::format("local.notification.new.area.title.{}.zovavod", number),
          fmt::format("local.notification.new.area.subtitle.{}.zovavod", number)};
}

// Returns a reference into the table, which must not be empty and must outlive the use of the
// result.
const NotificationScheduler::Text& PickFrom(const std::vector<NotificationScheduler::Text>& table) {
  return table[static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(table.size())))];
}

}  // namespace

// Seven entries fill a week exactly. RegisterDailyTexts repeats each text at steps of seven days,
// so an eighth would fall on the same day as the first one's second showing, and fewer would leave
// days without a text.
const std::vector<NotificationScheduler::Text> NotificationScheduler::EveningTexts = {
    Evening(1), Evening(2), Evening(3), Evening(4), Evening(5), Evening(6), Evening(7)};
// Two texts come twice, so that five of them share the week.
const std::vector<NotificationScheduler::Text> NotificationScheduler::MorningTexts = {
    Morning(1), Morning(2), Morning(3), Morning(4), Morning(5), Morning(2), Morning(4)};
const std::vector<NotificationScheduler::Text> NotificationScheduler::ComebackTexts = {Comeback(1), Comeback(2),
                                                                                       Comeback(3)};
const std::vector<NotificationScheduler::Text> NotificationScheduler::NewAreaTexts = {NewArea(1), NewArea(2)};
const NotificationScheduler::Text NotificationScheduler::ComebackGiftText = {
    "comeback_gift_local", "locals.come.back.title.zovavod", "locals.come.back.subtitle.zovavod"};
const NotificationScheduler::Text NotificationScheduler::PassStartedText = {
    std::string(ZovavodPassConfig::ZovavodPassStartedLocalKey), "local.notification.zovavod.pass.started.title",
    "local.notification.zovavod.pass.started.subtitle"};
const NotificationScheduler::Text NotificationScheduler::PassFinishedText = {
    std::string(ZovavodPassConfig::ZovavodPassFinishedLocalKey), "local.notification.zovavod.pass.finish.title",
    "local.notification.zovavod.pass.finish.subtitle"};

void NotificationScheduler::Describe(Type<NotificationScheduler>& type) { type.Bases<Core::IInitializableAsync>(); }

Task<> NotificationScheduler::InitializeAsync() {
  // The flag is set before the first wait, so a second call returns at once even while the first
  // is still loading.
  if (std::exchange(_initializing, true)) co_return;
  co_await _notifications.LoadAwaiter();
  co_await _profiles.LoadAwaiter();
  _subscriptions.Add(_engineEvents.OnEventFired().Subscribe([this](Core::EngineEventType event) {
    if (event == Core::EngineEventType::FocusGain || event == Core::EngineEventType::FocusLost)
      OnFocus(event == Core::EngineEventType::FocusGain);
  }));
  Core::LevelsInfo& common = _commonProfile.LevelsInfo->at(Core::DefaultLevelsName::Common);
  // Passing a level can open the pass-start reminder, which has a level condition. The old pass
  // reminders go first, so that the new ones don't stand beside them.
  _subscriptions.Add(common.PassedLevels.Skip(1).Subscribe([this](int) {
    if (!IsNotificationsEnabled()) return;
    UnregisterNotificationsZovavodPass();
    RegisterZovavodPassNotification();
  }));
  // Must precede RegisterNotifications, which uses this delay both to judge the last inactivity
  // reminder and to plan the next.
  _timeToUserNotActiveInSessionNotification = std::chrono::seconds(_balance.ComebackLocal.Time);
  RegisterNotifications();
  _isInitialized = true;
}

bool NotificationScheduler::IsNotificationsEnabled() const {
  return _balance.LocalNotificationsEnabled &&
         _commonProfile.NotificationAccessGranted.Value() == Core::NotificationAccessState::Granted;
}

// The analysis comes before any planning, since it reads and then clears the expectation left by
// the previous plan. Both daily series are measured from the same moment.
void NotificationScheduler::RegisterNotifications() {
  if (!IsNotificationsEnabled()) return;
  AnalyzeDeliveredNotification();
  const DateTime now = Time::LocalNow();
  RegisterDailyTexts(EveningTexts, 21, 3, now);
  RegisterDailyTexts(MorningTexts, 9, 3, now);
  RegisterComebackGift();
  RegisterUserNotActive();
  RegisterOneTask();
  RegisterZovavodPassNotification();
}

// Draws without replacement from its own copy of the table, so the order of the texts varies while
// each entry is used for one day of the week. The count is taken beforehand because the table
// shrinks.
void NotificationScheduler::RegisterDailyTexts(std::vector<Text> table, int hour, int minute, DateTime now) {
  const size_t count = table.size();
  const DateTime today = now.Date();
  for (size_t day = 0; day < count && !table.empty(); ++day) {
    // A copy, because PickFrom refers into the table and the erase below would invalidate that
    // reference.
    const Text text = PickFrom(table);
    // These are offsets in days, not week numbers: day 2 with offset 14 falls 16 days after today,
    // at the given hour and minute.
    for (const size_t week : {0, 7, 14, 21}) {
      const DateTime moment =
          today + std::chrono::days(day + week) + std::chrono::hours(hour) + std::chrono::minutes(minute);
      _notifications.RegisterImmediateNotification(text.Title, text.Subtitle, moment - now, text.Id);
    }
    // Removes one equal entry only, so a text listed twice in the morning table is still drawn
    // twice.
    table.erase(std::ranges::find(table, text));
  }
}

void NotificationScheduler::RegisterComebackGift() {
  // A time of zero or less in the balance turns this reminder off.
  if (_balance.ComebackGiftTime <= 0) return;
  _notifications.RegisterFlexibleNotification(ComebackGiftText.Title, ComebackGiftText.Subtitle,
                                              std::chrono::seconds(_balance.ComebackGiftTime), ComebackGiftText.Id);
}

void NotificationScheduler::RegisterUserNotActive() {
  const Text& text = PickFrom(ComebackTexts);
  _notifications.RegisterFlexibleNotification(text.Title, text.Subtitle, _timeToUserNotActiveInSessionNotification,
                                              text.Id, [this](DateTime day) { return UserNotActiveCondition(day); });
}

void NotificationScheduler::RegisterOneTask() {
  const Text& text = PickFrom(NewAreaTexts);
  _notifications.RegisterFlexibleNotification(text.Title, text.Subtitle, _timeToOneTaskNotification, text.Id,
                                              [this](DateTime day) { return OneTaskCondition(day); });
}

// Plans up to two reminders. The finish needs an active pass and a finish time that parses and is
// still ahead; the start needs a future start time and a player who has reached its level. With a
// start level of 10, nine passed levels are enough (9 + 1 >= 10) and eight are not.
void NotificationScheduler::RegisterZovavodPassNotification() {
  const DateTime now = Time::LocalNow();
  if (!_battlePasses.GetActiveBattlePasses().empty()) {
    const std::optional<DateTime> finish = ParseLocalDateTime(_passConfig.ZovavodPassLocalFinish);
    if (finish && *finish > now) {
      _notifications.RegisterImmediateNotification(PassFinishedText.Title, PassFinishedText.Subtitle, *finish - now,
                                                   PassFinishedText.Id);
    }
  }
  const ZovavodPassLocalStartInfo& start = _passConfig.ZovavodPassLocalStart;
  const int passed = _commonProfile.LevelsInfo->at(Core::DefaultLevelsName::Common).PassedLevels.Value();
  if (start.StartDateTime > now && passed + 1 >= start.Level) {
    _notifications.RegisterImmediateNotification(PassStartedText.Title, PassStartedText.Subtitle,
                                                 start.StartDateTime - now, PassStartedText.Id);
  }
}

void NotificationScheduler::OnFocus(bool focus) {
  if (!focus || !IsNotificationsEnabled()) return;
  AnalyzeDeliveredNotification();
  UnregisterNotifications();
  // The evening, morning and comeback-gift reminders stand as they are: planned again, a clock turned back would bring
  // back those already shown.
  RegisterUserNotActive();
  RegisterOneTask();
  RegisterZovavodPassNotification();
}

// The comeback and new-area texts were picked at random and the choice was not kept, so every id
// of both tables is tried; those without a registration just return false.
void NotificationScheduler::UnregisterNotifications() {
  for (const Text& text : ComebackTexts) TryUnregister(text.Id);
  for (const Text& text : NewAreaTexts) TryUnregister(text.Id);
  UnregisterNotificationsZovavodPass();
}

void NotificationScheduler::UnregisterNotificationsZovavodPass() {
  TryUnregister(PassStartedText.Id);
  TryUnregister(PassFinishedText.Id);
}

bool NotificationScheduler::TryUnregister(const std::string& dataId) {
  const auto& registrations = _notifications.RegisteredNotifications();
  const auto found = std::ranges::find_if(
      registrations, [&](const auto& data) { return Core::GetIntent(data->Notification).Data == dataId; });
  if (found == registrations.end() || !(*found)->Id) return false;
  Core::NotificationRegisterData& data = **found;
  // The id is copied out first, so the second call doesn't depend on the record after its
  // cancellation.
  const int id = *data.Id;
  _notifications.CancelRegistration(data);
  _notifications.UnregisterNotification(id);
  return true;
}

// More than a test: a true result also records the reminder and its time for
// AnalyzeDeliveredNotification. The day is brought up to date first, so that yesterday's count
// can't use up today's limit.
bool NotificationScheduler::UserNotActiveCondition(DateTime) {
  _profile.UpdateLimitTime();
  if (!_userActions->UserIsNotActive() ||
      _profile.UserNotActiveNotificationScheduledCount >= _balance.ComebackLocal.DailyLimit)
    return false;
  _profile.ExpectedNotification = ExpectedNotification::USER_NOT_ACTIVE;
  _profile.UserNotActiveNotificationScheduledDateTime = Time::LocalNow();
  return true;
}

// Gives way to the inactivity reminder while that one may still be planned. With a daily limit of
// 2 and an inactive player, a count of 1 holds this reminder back; a count of 2 lets it through if
// exactly one task is left. An unknown task count of -1 fails that test too.
bool NotificationScheduler::OneTaskCondition(DateTime) {
  if (!_userActions) return false;
  _profile.UpdateLimitTime();
  if (_userActions->UserIsNotActive() &&
      _profile.UserNotActiveNotificationScheduledCount < _balance.ComebackLocal.DailyLimit)
    return false;
  if (_userActions->GetTasksToCompleteCount() != 1) return false;
  _profile.ExpectedNotification = ExpectedNotification::ONE_TASK;
  return true;
}

// An inactivity reminder counts as sent once its delay has run out. Planned at 10:00:00 with a
// delay of 5 seconds, it is not counted at 10:00:03 but is at 10:00:05. The expectation is cleared
// either way, so the same reminder isn't counted twice.
void NotificationScheduler::AnalyzeDeliveredNotification() {
  if (_profile.ExpectedNotification == ExpectedNotification::USER_NOT_ACTIVE &&
      _profile.UserNotActiveNotificationScheduledDateTime + _timeToUserNotActiveInSessionNotification <=
          Time::LocalNow()) {
    ++_profile.UserNotActiveNotificationScheduledCount;
  }
  _profile.ExpectedNotification = ExpectedNotification::NONE;
}

}  // namespace Kelvane::Zovavod
