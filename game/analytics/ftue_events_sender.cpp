/*
 * Reports each first-time-user step at most once per profile: Initialize decides whether this
 * installation may report, the subclass then subscribes its steps, and Complete drops any whose
 * name the profile already holds.
 */
#include "game/analytics/ftue_events_sender.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/common/user_info.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void FtueProfile::Describe(Type<FtueProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("CompletedEvents", &FtueProfile::CompletedEvents);
  type.Field("CanSendEvents", &FtueProfile::CanSendEvents);
}

void FtueEventsSender::Initialize() {
  const auto session = _userInfo.Session();
  // Nothing here clears the flag, so later sessions go on with the steps still unsent; a missing
  // session counts as the first.
  if (!session || session->Value() <= 1) _profile.CanSendEvents = true;
  if (_profile.CanSendEvents) SubscribeSteps();
}

void FtueEventsSender::Complete(const Core::AnalyticsEvent& record) {
  if (Utilities::Contains(_profile.CompletedEvents, record.Name())) return;
  _analytics.LogEvent(record);
  _profile.CompletedEvents.push_back(record.Name());
}

}  // namespace Kelvane::Zovavod
