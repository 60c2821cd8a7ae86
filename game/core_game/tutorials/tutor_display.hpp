#pragma once

#include <list>

#include "core/modules/module_token.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core_game/tutorials/tutor.hpp"

namespace Kelvane::Zovavod {

class BoosterActivator;
class BoostersUI;
class CoreUI;
class GamePointer;
class ILevelState;
class LevelExit;
class LevelTimer;
class TutorialProgress;
class ITutorList;
class TutorMessage;

/// Runs a level's own scenario and the independent tutorials that are not done yet.
///
/// Each follows the game's events by itself, but only one step is on the screen at a time. A step with something to
/// show waits for its turn: the level's own first, then the others by priority and in the order they came due.
class TutorDisplay final : public IInitializable, public Core::IBeginable, public ITickable, public IDisposable {
 public:
  TutorDisplay(ITutorList& tutorList, TutorialProgress& progress, GamePointer& pointer, TutorMessage& message,
               ILevelState& levelState, GameModulesProfile& modulesProfile, IEventsListener& events, LevelExit& exit);
  void Construct(BoosterActivator& boosterActivator, CoreUI& coreUI, BoostersUI& boostersUI, LevelTimer& levelTimer);
  static void Describe(Type<TutorDisplay>& type);

  void Initialize() override;
  void Begin() override;
  void Tick() override;
  void Dispose() override { _subscriptions.Dispose(); }

  /// What is on the screen: nothing, an independent tutorial, or a step of the level's own.
  enum class DisplayState { Empty = 0, IndependentShown = 1, CommonShown = 2 };

  bool HasActiveTutor() const { return _showing.has_value(); }
  /// Every time the state is set, also to the value it had.
  Observable<DisplayState> OnDisplayStateChanged() const { return _displayStates; }
  /// Explains a part of the HUD that the player has tapped, as soon as the screen is free.
  void ShowMessage(TutorName name);
  /// Does nothing while something is on the screen.
  void ShowAnimalHint(Tutor hint);
  /// Clears the screen. The step that was on it still waits for its event.
  void HideCurrentTutor();

 private:
  enum class Origin { Level, Independent, Request };

  /// One tutorial on its way through its steps.
  struct Run {
    const Tutor& Step() const { return Scenario.Tutorials[Index]; }
    bool IsOver() const { return Index == Scenario.Tutorials.size(); }
    bool IsDue() const { return !IsOver() && !Shown && Step().ShowsSomething(); }

    TutorScenario Scenario;
    Origin From;
    size_t Index = 0;
    /// The current step has had its turn on the screen.
    bool Shown = false;
    /// Counts up from one due step to the next.
    int DueOrder = 0;
  };

  /// Seconds between a bubble and an explanation that was asked for while it showed.
  static constexpr double RequestGap = 0.4;

  struct Showing {
    /// Null once the step is done, while its message waits out its least time.
    Run* Owner;
    bool HasMessage;
    bool Touched = false;
  };

  void Reset();
  void SetState(DisplayState state) { _displayStates.OnNext(state); }
  /// Takes down the explanation of a part of the HUD, so that the button that comes in is seen.
  void ClearHudInfo();
  void OnEvent(const GameEvent& event);
  void OnModuleUnlocked(GameModuleType module);
  void Trigger(Run& run);
  void CompleteStep(Run& run);
  void UpdateShowing();
  Run* NextDue();
  void Show(Run& run);
  bool IsAlreadyCompleted(const Tutor& step) const;
  bool IsInfinite(const TutorScenario& scenario) const;
  bool IsOnScreen(const Run& run) const { return _showing && _showing->Owner == &run; }

  ITutorList& _tutorList;
  TutorialProgress& _progress;
  GamePointer& _pointer;
  TutorMessage& _message;
  ILevelState& _levelState;
  GameModulesProfile& _modulesProfile;
  IEventsListener& _events;
  LevelExit& _exit;
  CoreUI* _coreUI = nullptr;

  std::list<Run> _runs;
  std::optional<Showing> _showing;
  Subject<DisplayState> _displayStates;
  int _dueSteps = 0;
  /// When the last bubble went.
  double _freedAt = -RequestGap;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
