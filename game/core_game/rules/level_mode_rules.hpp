#pragma once

#include <string>

#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class LevelProgressService;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class DailyLevelCourse;
class IMetaCurrency;
class MetaAnalyticsProgress;
class MetaCurrency;
class SpaceLeagueCurrency;
class TimeLimitedEventsCurrency;
class TimeLimitedEventsProgress;
class TimeLimitedEventsProgressController;

/// What a level does differently in an event mode, in the space league or in the daily challenge: whose stars a win
/// pays, which track counts the attempts, what a restart costs, and the mode's own reports. A daily level counts no
/// attempts and reports to the calendar. An event level goes before the league, and the league before the regular
/// game. Each call looks at the current mode anew.
class LevelModeRules {
 public:
  LevelModeRules(CommonLevelsProgress& levels, Core::LevelProgressService& regularCounters, MetaCurrency& regularStars,
                 TimeLimitedEventsProgressController& eventCounters, TimeLimitedEventsCurrency& eventStars,
                 TimeLimitedEventsProgress& events, SpaceLeagueCurrency& leaguePoints,
                 MetaAnalyticsProgress& metaAnalytics, Core::Wallet& wallet, Core::AnalyticsService& analytics,
                 DailyLevelCourse& daily);

  /// The league's points in the space league.
  IMetaCurrency& Stars() const;
  /// A level was won.
  void Increase() const;
  /// Pays a won level's stars and counts it, one with the other: what can fail of either is looked up before both.
  void SettleWin() const;
  void Fail() const;
  void ResetLevelAttempts() const;
  /// A restart in the space league costs league points; elsewhere it costs nothing.
  void Restart() const;

  // The event modes' and the league's reports, sent after the level's own, and the daily level's, which has no reports
  // of the regular game. They do nothing in the regular game.
  /// The first opened level of a mode, or of a stay in the league, also starts its funnel.
  void ReportOpen(int levelNumber, LevelSource source) const;
  /// Once the level is about to move; only the daily challenge hears of it.
  void ReportStart() const;
  /// After the win is counted.
  void ReportWin(int levelNumber) const;
  void ReportLoss(int levelNumber, const std::string& reason, int fuuFactor) const;

 private:
  /// "demo" while the wallet does not hold the mode.
  bool IsDemo() const;
  std::string Tag() const;
  /// A league level: space mode with no event level.
  bool IsSpaceLevel() const;

  CommonLevelsProgress& _levels;
  Core::LevelProgressService& _regularCounters;
  MetaCurrency& _regularStars;
  TimeLimitedEventsProgressController& _eventCounters;
  TimeLimitedEventsCurrency& _eventStars;
  TimeLimitedEventsProgress& _events;
  SpaceLeagueCurrency& _leaguePoints;
  MetaAnalyticsProgress& _metaAnalytics;
  Core::Wallet& _wallet;
  Core::AnalyticsService& _analytics;
  DailyLevelCourse& _daily;
};

}  // namespace Kelvane::Zovavod
