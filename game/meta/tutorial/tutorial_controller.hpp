#pragma once

#include <memory>
#include <vector>

#include "game/meta/tutorial/base_tutorial.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class CommonLevelsProgress;
class IMetaTutorial;
class MetaTutorialProgress;
class PopupsController;
class TimeLimitedEventsProgress;
class TutorialContainer;

/// Runs the steps of the farm's tutorial: one of them is current at a time, completions are kept, and the overlay shows
/// what the current one asks for.
class TutorialController {
 public:
  TutorialController(MetaTutorialProgress& tutorialProgress, TimeLimitedEventsProgress& tleProgress,
                     TutorialContainer& container, Core::ILocalizer& localizer, Core::AnalyticsService& analytics,
                     AnalyticsHelper& analyticsHelper, CommonLevelsProgress& levelsProgress,
                     UiPointerTargets& pointerTargets, PopupsController& popups)
      : _tutorialProgress(tutorialProgress),
        _tleProgress(tleProgress),
        _container(container),
        _localizer(localizer),
        _analytics(analytics),
        _analyticsHelper(analyticsHelper),
        _levelsProgress(levelsProgress),
        _pointerTargets(pointerTargets),
        _popups(popups) {}

  /// Takes the steps over, in order. Those done before count as completed and show nothing.
  void Setup(std::vector<std::shared_ptr<BaseTutorial>> tutorials);
  /// Ends the steps, at the end of the farm's scene.
  void Release();
  /// Pauses the current step, which its start event brings back, and clears the screen.
  void Reset();

  /// Whether the current step is that one.
  bool HasTutorial(TutorName name) const;
  bool IsCompleted(TutorName name) const;
  bool IsCompleted(const BaseTutorial& tutorial) const { return IsCompleted(tutorial.Name()); }
  /// A step that has not completed, or null.
  const BaseTutorial* CurrentTutorial() const { return _currentTutorial; }

  void ShowPointer(const PointerRequest& request);
  void ShowMessage(const std::string& messageKey);
  void HidePointer();
  void HideMessage();
  /// Where that step's completion is kept: the current event's record while there is one.
  IMetaTutorial& GetTutorialProgress(TutorName name) const;

 private:
  void OnStarted(BaseTutorial& tutorial);
  void OnCompleted(BaseTutorial& tutorial);

  MetaTutorialProgress& _tutorialProgress;
  TimeLimitedEventsProgress& _tleProgress;
  TutorialContainer& _container;
  Core::ILocalizer& _localizer;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  CommonLevelsProgress& _levelsProgress;
  UiPointerTargets& _pointerTargets;
  PopupsController& _popups;

  std::vector<std::shared_ptr<BaseTutorial>> _tutorials;
  BaseTutorial* _currentTutorial = nullptr;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Zovavod
