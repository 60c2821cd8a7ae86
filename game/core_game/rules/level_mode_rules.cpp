/*
 * Routes stars, attempt counts and reports to the mode of the current level, which is asked of the
 * levels progress on each call. The counting and reporting methods let a daily level out first,
 * then separate event and league levels from the regular game. Opening a level also writes state:
 * a saved flag for the league and one in the event's record let the start reports go out once per
 * flag. A win is settled before it is reported, because ReportWin reads the number of levels
 * passed.
 */
#include "game/core_game/rules/level_mode_rules.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/levels/level_progress_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/analytics/space_league_analytics_events.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/space_league/space_league_currency.hpp"

namespace Kelvane::Zovavod {

LevelModeRules::LevelModeRules(CommonLevelsProgress& levels, Core::LevelProgressService& regularCounters,
                               MetaCurrency& regularStars, TimeLimitedEventsProgressController& eventCounters,
                               TimeLimitedEventsCurrency& eventStars, TimeLimitedEventsProgress& events,
                               SpaceLeagueCurrency& leaguePoints, MetaAnalyticsProgress& metaAnalytics,
                               Core::Wallet& wallet, Core::AnalyticsService& analytics, DailyLevelCourse& daily)
    : _levels(levels),
      _regularCounters(regularCounters),
      _regularStars(regularStars),
      _eventCounters(eventCounters),
      _eventStars(eventStars),
      _events(events),
      _leaguePoints(leaguePoints),
      _metaAnalytics(metaAnalytics),
      _wallet(wallet),
      _analytics(analytics),
      _daily(daily) {}

// An event level can be played during a space stay, when both tests hold, so the event has to be
// asked first. There is no daily branch: a daily level gets whichever of the three the tests give.
IMetaCurrency& LevelModeRules::Stars() const {
  if (_levels.IsEventLevel()) return _eventStars;
  if (_levels.IsSpaceLeague()) return _leaguePoints;
  return _regularStars;
}

// IsSpaceLeague alone also holds for an event level played during the stay; the second test keeps
// such levels out of the league's costs and reports.
bool LevelModeRules::IsSpaceLevel() const { return _levels.IsSpaceLeague() && !_levels.IsEventLevel(); }

void LevelModeRules::Restart() const {
  // An event's level played during a space stay is the mode's, and its restart costs no league points.
  if (IsSpaceLevel()) _leaguePoints.TryDecreaseStars("default");
}

void LevelModeRules::Increase() const {
  if (_levels.IsDailyLevel()) return;
  if (_levels.IsEventLevel()) return _eventCounters.Increase();
  _regularCounters.Increase();
}

void LevelModeRules::SettleWin() const {
  // Looked up once, so the currency that was checked is the one that is paid, even if counting the
  // win changes the current mode.
  IMetaCurrency& stars = Stars();
  // The balance reads the mode's currency, as the payment does, so a mode without one fails here, before the count.
  stars.StarsAmount();
  Increase();
  stars.AddStars("default");
}

void LevelModeRules::Fail() const {
  if (_levels.IsDailyLevel()) return;
  if (_levels.IsEventLevel()) return _eventCounters.Fail();
  _regularCounters.Fail();
}

void LevelModeRules::ResetLevelAttempts() const {
  if (_levels.IsDailyLevel()) return;
  if (_levels.IsEventLevel()) return _eventCounters.ResetLevelAttempts();
  _regularCounters.ResetLevelAttempts();
}

bool LevelModeRules::IsDemo() const { return !TimeLimitedEventTypeUtil::HasEvent(_wallet, _levels.CurrentEvent()); }

// The one spelling of the event that all the event-mode reports here share.
std::string LevelModeRules::Tag() const { return Strings::ToLower(_levels.CurrentEvent()); }

void LevelModeRules::ReportOpen(int levelNumber, LevelSource source) const {
  if (_levels.IsDailyLevel()) return _daily.ReportOpened();
  if (IsSpaceLevel()) {
    _analytics.LogEvent(SpaceLevelOpenEvent(levelNumber, source));
    // The level's own event above goes out on each opening; only what follows is limited to the
    // first. The flag is set and saved before the start is logged.
    if (_metaAnalytics.FirstSpaceLevelOpened) return;
    _metaAnalytics.SetFirstSpaceLevelOpened();
    _metaAnalytics.Save();
    _analytics.LogEvent(SpaceLeagueStartedEvent());
    return;
  }
  if (!_levels.IsEventLevel()) return;
  const EventLevelStateType state = IsDemo() ? EventLevelStateType::Demo : EventLevelStateType::Regular;
  _analytics.LogEvent(TimeLimitedEventLevelOpenEvent(Tag(), WireNameOf(state)));

  // A reference into the progress, so setting the flag below changes the record that Save then
  // writes.
  EventProgressData& record = _events.CurrentEventData();
  if (record.FirstEventLevelOpened) return;
  record.FirstEventLevelOpened = true;
  _events.Save();
  // The game that the event is played on top of: Space during a league stay, Default otherwise.
  const LevelMode coreMode = _levels.IsSpaceLeague() ? LevelMode::Space : LevelMode::Default;
  _analytics.LogEvent(TimeLimitedEventStartedEvent(Tag(), DescriptionOf(coreMode)));
  // Shares the flag with the start event, so it is sent only if the first opened level was a demo
  // one.
  if (state == EventLevelStateType::Demo) _analytics.LogEvent(TimeLimitedEventPreviewLevelsStartedEvent(Tag()));
}

void LevelModeRules::ReportStart() const {
  if (_levels.IsDailyLevel()) _daily.ReportStarted();
}

void LevelModeRules::ReportWin(int levelNumber) const {
  if (_levels.IsDailyLevel()) return _daily.ReportCompleted();
  if (IsSpaceLevel()) return _analytics.LogEvent(SpaceLevelCompletedEvent(levelNumber));
  if (!_levels.IsEventLevel()) return;
  const bool isDemo = IsDemo();
  const EventLevelStateType state = isDemo ? EventLevelStateType::Demo : EventLevelStateType::Regular;
  _analytics.LogEvent(TimeLimitedEventLevelCompletedEvent(Tag(), levelNumber, Tag(), WireNameOf(state)));
  if (!isDemo) return;
  const std::optional<EventConfigItemData>& item = _events.CurrentEventData().ConfigItemData;
  const int passed = _levels.LevelsPassed().Value();
  // Equality makes this a single moment instead of a lasting state: with ModesLevelsUnlocked at 5,
  // the report goes out when 5 levels are passed, not at 4 or 6. Without a config item nothing is
  // sent.
  if (item && passed == item->ModesLevelsUnlocked)
    _analytics.LogEvent(TimeLimitedEventPreviewLevelsCompletedEvent(Tag()));
}

// How much of the arguments is used depends on the mode: a daily level uses none, the league
// leaves out the factor, and an event sends them all with its demo or regular state.
void LevelModeRules::ReportLoss(int levelNumber, const std::string& reason, int fuuFactor) const {
  if (_levels.IsDailyLevel()) return _daily.ReportFailed();
  if (IsSpaceLevel()) return _analytics.LogEvent(SpaceLevelFailedEvent(levelNumber, reason));
  if (!_levels.IsEventLevel()) return;
  const EventLevelStateType state = IsDemo() ? EventLevelStateType::Demo : EventLevelStateType::Regular;
  _analytics.LogEvent(
      TimeLimitedEventLevelFailedEvent(Tag(), levelNumber, reason, Tag(), fuuFactor, WireNameOf(state)));
}

}  // namespace Kelvane::Zovavod
