#pragma once

#include <string>

namespace Kelvane::Core {
class AnalyticsService;
class LevelProgressService;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class IMetaCurrency;
class MetaCurrency;
class TimeLimitedEventsCurrency;
class TimeLimitedEventsProgress;
class TimeLimitedEventsProgressController;

/// What a level does differently in an event mode: whose stars a win pays, which track counts the attempts, and the
/// mode's own reports. Each call looks at the current mode anew.
class LevelModeRules {
 public:
  LevelModeRules(CommonLevelsProgress& levels, Core::LevelProgressService& regularCounters, MetaCurrency& regularStars,
                 TimeLimitedEventsProgressController& eventCounters, TimeLimitedEventsCurrency& eventStars,
                 TimeLimitedEventsProgress& events, Core::Wallet& wallet, Core::AnalyticsService& analytics);

  IMetaCurrency& Stars() const;
  /// A level was won.
  void Increase() const;
  void Fail() const;
  void ResetLevelAttempts() const;

  // The event modes' reports, sent after the level's own. They do nothing in the regular game.
  /// The first opened level of a mode also starts its funnel.
  void ReportOpen() const;
  /// After the win is counted.
  void ReportWin(int levelNumber) const;
  void ReportLoss(int levelNumber, const std::string& reason, int fuuFactor) const;

 private:
  /// "demo" while the wallet does not hold the mode.
  bool IsDemo() const;
  std::string Tag() const;

  CommonLevelsProgress& _levels;
  Core::LevelProgressService& _regularCounters;
  MetaCurrency& _regularStars;
  TimeLimitedEventsProgressController& _eventCounters;
  TimeLimitedEventsCurrency& _eventStars;
  TimeLimitedEventsProgress& _events;
  Core::Wallet& _wallet;
  Core::AnalyticsService& _analytics;
};

}  // namespace Kelvane::Zovavod
