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

/// The in-level tutorials that the display runs.
class ITutorList {
 public:
  virtual ~ITutorList() = default;

  virtual const std::vector<TutorScenario>& All() const = 0;
  /// Null when there is no such tutorial.
  virtual const TutorScenario* GetTutor(TutorName name) const = 0;
  /// Those that start by themselves, in any level, when their first step is done.
  virtual std::vector<const TutorScenario*> IndependentTutors() const = 0;
  /// Those that never count as done, however often they are shown.
  virtual std::vector<TutorName> InfiniteTutors() const = 0;
  /// A booster is being explained.
  virtual Observable<TutorName> OnCentralTutorShown() const = 0;
};

/// The catalogue of in-level tutorials, for the mode that is current when the level starts.
class TutorList final : public ITutorList {
 public:
  TutorList(CommonLevelsProgress& levelsProgress, Core::AnalyticsService& analytics, AnalyticsHelper& analyticsHelper,
            Core::IAttributionBackend& attribution, TutorialConfig& config);

  const std::vector<TutorScenario>& All() const override { return _tutors; }
  const TutorScenario* GetTutor(TutorName name) const override;
  std::vector<const TutorScenario*> IndependentTutors() const override;
  /// None so far.
  std::vector<TutorName> InfiniteTutors() const override;
  Observable<TutorName> OnCentralTutorShown() const override { return _centralTutorShown; }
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
