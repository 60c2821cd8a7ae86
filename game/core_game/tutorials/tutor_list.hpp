#pragma once

#include <vector>

#include "engine/reactive/subject.hpp"
#include "game/core_game/tutorials/tutor.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class IAttributionBackend;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class CommonLevelsProgress;
class TutorialConfig;

/// The catalogue of in-level tutorials, for the mode that is current when the level starts.
class TutorList {
 public:
  TutorList(CommonLevelsProgress& levelsProgress, Core::AnalyticsService& analytics, AnalyticsHelper& analyticsHelper,
            Core::IAttributionBackend& attribution, TutorialConfig& config);

  const std::vector<TutorScenario>& All() const { return _tutors; }
  /// Null when this mode has no such tutorial.
  const TutorScenario* GetTutor(TutorName name) const;
  /// Those that start by themselves, in any level, when their first step is done.
  std::vector<const TutorScenario*> IndependentTutors() const;
  /// Those that never count as done, however often they are shown; none so far.
  std::vector<TutorName> InfiniteTutors() const;

  /// A booster is being explained.
  Observable<TutorName> OnCentralTutorShown() const { return _centralTutorShown; }
  /// One of the tutorials that the first-time-user funnel reports is being shown.
  Observable<TutorName> OnFtueTutorShown() const { return _ftueTutorShown; }

 private:
  void AddBeginTutorials();
  void AddStackTutorials();
  void AddTimerTutorials();
  void AddBoostersTutorials();
  void AddHazardTutorials(std::string_view eventId);
  void AddInfoTutorials(std::string_view eventId);

  /// A message that follows its trigger and goes at a touch.
  void Add(TutorName name, CompleteAction trigger, MessageInfo message, Subject<TutorName>* announcement = nullptr);
  /// The start action that reports a tutorial as shown.
  std::function<void(int)> Logged(TutorName name, Subject<TutorName>* announcement = nullptr);

  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  Core::IAttributionBackend& _attribution;
  TutorialConfig& _config;
  std::vector<TutorScenario> _tutors;
  Subject<TutorName> _centralTutorShown;
  Subject<TutorName> _ftueTutorShown;
};

}  // namespace Kelvane::Zovavod
