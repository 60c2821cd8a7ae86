/*
 * Keeps a list of running tutorials and moves each through its steps as events, unlocks and
 * touches come in, while a single slot, _showing, says which one holds the screen. Initialize
 * subscribes and fills the list through Reset, Begin puts the level's own run in front, and Tick
 * closes what is finished, drops runs that are over and shows the next due step. However a step
 * ends, it ends in CompleteStep. The slot points into the list, so it must let go of a run before
 * that run is erased. Construct has to come before the first Tick, which reads _coreUI.
 */
#include "game/core_game/tutorials/tutor_display.hpp"

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/hud/boosters_ui.hpp"
#include "game/core_game/hud/core_ui.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/tutorials/tutor_list.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/core_game/tutorials/tutor_views.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum TutorName;

/// Where a hand that follows an animal starts: ahead of it along its facing, and above it.
constexpr float HandAhead = 0.5f;
constexpr float HandHeight = 0.7f;

int PriorityOf(TutorName name) {
  switch (name) {
    case TUTOR_TIMER_OUT:
      return 30;
    case TUTOR_ALMOST_FULL_STACK_WITHOUT_CELL:
    case TUTOR_ALMOST_FULL_STACK:
      return 20;
    case TUTOR_BOOSTER_HINT:
    case TUTOR_BOOSTER_SHUFFLE:
    case TUTOR_BOOSTER_LAMP:
    case TUTOR_BOOSTER_CLOCK:
      return 10;
    default:
      return 0;
  }
}

std::shared_ptr<Movable> FindMovable(const LevelInfo& level, int64_t id) {
  return FindFirst(level.Movables, [id](const auto& movable) { return movable->Id == id; });
}

}  // namespace

TutorDisplay::TutorDisplay(ITutorList& tutorList, TutorialProgress& progress, GamePointer& pointer,
                           TutorMessage& message, ILevelState& levelState, GameModulesProfile& modulesProfile,
                           IEventsListener& events, LevelExit& exit)
    : _tutorList(tutorList),
      _progress(progress),
      _pointer(pointer),
      _message(message),
      _levelState(levelState),
      _modulesProfile(modulesProfile),
      _events(events),
      _exit(exit) {}

void TutorDisplay::Construct(BoosterActivator& boosterActivator, CoreUI& coreUI, BoostersUI& boostersUI,
                             LevelTimer& levelTimer) {
  _coreUI = &coreUI;
  _subscriptions += coreUI.OnTimerTapped().Subscribe([this] { ShowMessage(TUTOR_TIMER_USER_INFO); });
  _subscriptions += coreUI.OnFarmerIndicatorTapped().Subscribe([this] { ShowMessage(TUTOR_FARMER_USER_INFO); });
  _subscriptions += _tutorList.OnCentralTutorShown().Subscribe(
      [&boostersUI](TutorName name) { boostersUI.CheckBoostersTutor(name); });
  _subscriptions += boosterActivator.BoosterActivated().Subscribe([this] { HideCurrentTutor(); });
  _subscriptions += levelTimer.OnCanShowLamp().Merge(levelTimer.OnCanShowClock()).Subscribe([this] { ClearHudInfo(); });
}

void TutorDisplay::Describe(Type<TutorDisplay>& type) {
  type.Bases<IInitializable, IBeginable, ITickable, IDisposable>();
}

void TutorDisplay::Initialize() {
  // The swipe is added by hand because the animal hint is not in the tutor list. The set gives one
  // subscription per type; with two, a single event could complete two steps of a run in a row.
  std::set<GameEventType> awaited{GameEventType::ANIMAL_SWIPE};
  for (const TutorScenario& scenario : _tutorList.All()) {
    for (const Tutor& step : scenario.Tutorials) awaited.insert(step.Action.CompleteType);
  }
  for (const GameEventType type : awaited) {
    _subscriptions += _events.On(type).Subscribe([this](const GameEvent& event) { OnEvent(event); });
  }
  _subscriptions +=
      _modulesProfile.OnModuleUnlocked().Subscribe([this](GameModuleType module) { OnModuleUnlocked(module); });
  _subscriptions += _levelState.OnResetLevel().Subscribe([this] { Reset(); });
  _subscriptions += _levelState.IsLevelStopped().Where(std::identity()).Subscribe([this] { HideCurrentTutor(); });
  Reset();
}

// Has to come after Reset, which would clear the level's own run again.
void TutorDisplay::Begin() {
  if (!_levelState.CurrentLevel() || _levelState.RestoredLevel()) return;
  if (const TutorScenario* scenario = _tutorList.GetTutor(_levelState.CurrentLevel()->TutorName)) {
    _runs.push_front({*scenario, Origin::Level});
  }
}

void TutorDisplay::Tick() {
  if (_showing) UpdateShowing();
  // Runs are erased here and not where they end, because CompleteStep is called from loops over
  // the list.
  _runs.remove_if([](const Run& run) { return run.IsOver(); });
  if (_showing || _coreUI->HiddenUI() || !_levelState.IsGameLooping()) return;
  Run* run = NextDue();
  // An explanation that the player asked for comes a moment after the bubble before it has gone.
  if (!run || (run->From == Origin::Request && Time::Now() - _freedAt < RequestGap)) return;
  // A step whose animal has already gone is completed unseen, and the step after it gets its turn
  // on a later frame.
  IsAlreadyCompleted(run->Step()) ? CompleteStep(*run) : Show(*run);
}

void TutorDisplay::ShowMessage(TutorName name) {
  const TutorScenario* scenario = _tutorList.GetTutor(name);
  const bool asked = std::ranges::any_of(_runs, [name](const Run& run) { return run.Scenario.Name == name; });
  if (scenario && !asked) _runs.push_back({.Scenario = *scenario, .From = Origin::Request, .DueOrder = ++_dueSteps});
}

void TutorDisplay::ShowAnimalHint(Tutor hint) {
  // Goes straight to the screen, past the queue. The list keeps the new run at a fixed address,
  // which _showing relies on.
  if (!_showing) Show(_runs.emplace_back(Run{{TUTOR_ANIMAL_HINT, {std::move(hint)}}, Origin::Request}));
}

void TutorDisplay::HideCurrentTutor() {
  // The slot is emptied before listeners hear of it. The run keeps its Shown flag, so the step
  // does not come back by itself, yet its event still completes it.
  if (!std::exchange(_showing, std::nullopt)) return;
  SetState(DisplayState::Empty);
  _freedAt = Time::Now();
  _pointer.Hide();
  _message.Hide();
}

void TutorDisplay::Reset() {
  HideCurrentTutor();
  _runs.clear();
  // A tried document shows only the tutorial that it names.
  if (_exit.IsPreview()) return;
  for (const TutorScenario* scenario : _tutorList.IndependentTutors()) {
    if (!_progress.IsCompleted(scenario->Name)) _runs.push_back({*scenario, Origin::Independent});
  }
}

void TutorDisplay::ClearHudInfo() {
  Run* run = _showing ? _showing->Owner : nullptr;
  if (!run || (run->Scenario.Name != TUTOR_TIMER_USER_INFO && run->Scenario.Name != TUTOR_FARMER_USER_INFO)) return;
  CompleteStep(*run);
  HideCurrentTutor();
}

void TutorDisplay::OnEvent(const GameEvent& event) {
  for (Run& run : _runs) {
    if (run.IsOver() || !run.Step().Action.Accepts(event)) continue;
    if (!run.Step().ShowsSomething()) {
      Trigger(run);
    } else if (!run.Step().WaitsForTouch()) {
      CompleteStep(run);
    } else if (IsOnScreen(run)) {
      // The touch is only noted. UpdateShowing acts on it once the message may go, so an early tap
      // is not lost.
      _showing->Touched = true;
    } else if (run.Shown) {
      // The bubble was taken down early, so a touch finishes the step at once. A step that has not
      // been shown yet ignores touches.
      CompleteStep(run);
    }
  }
}

void TutorDisplay::OnModuleUnlocked(GameModuleType module) {
  for (Run& run : _runs) {
    // Does not go through Trigger, so an unlock is not dropped during the level's own lesson and
    // pushes nothing off the screen.
    if (!run.IsOver() && run.Step().Action.Module == module) CompleteStep(run);
  }
}

void TutorDisplay::Trigger(Run& run) {
  const Run* onScreen = _showing ? _showing->Owner : nullptr;
  if (onScreen && run.From == Origin::Independent) {
    // What will come up again is not worth interrupting the level's own lesson for.
    if (onScreen->From == Origin::Level && !_progress.IsOnceShown(run.Scenario.Name)) return;
    // A step that may be ignored gives way to a trigger of another kind than the one it waits for.
    const Tutor& shown = onScreen->Step();
    if (shown.CanBeIgnored && shown.Action.CompleteType != run.Step().Action.CompleteType) HideCurrentTutor();
  }
  CompleteStep(run);
}

bool TutorDisplay::IsInfinite(const TutorScenario& scenario) const {
  const std::vector<TutorName> infinite = _tutorList.InfiniteTutors();
  return scenario.InfiniteProgress || std::ranges::find(infinite, scenario.Name) != infinite.end();
}

void TutorDisplay::CompleteStep(Run& run) {
  // Only the hand goes now; the message stays until UpdateShowing finds that its least time is
  // over.
  if (IsOnScreen(run)) {
    _showing->Owner = nullptr;
    _pointer.Hide();
  }
  // Taken before the index moves, so that OnComplete is the finished step's.
  const Tutor& step = run.Step();
  ++run.Index;
  run.Shown = false;
  run.DueOrder = ++_dueSteps;
  if (step.OnComplete) step.OnComplete();
  if (run.IsOver() && run.From != Origin::Level) _progress.CountShowing(run.Scenario.Name, IsInfinite(run.Scenario));
}

void TutorDisplay::UpdateShowing() {
  const bool canHide = !_showing->HasMessage || _message.CanHide();
  Run* run = _showing->Owner;
  // With a least time of 2 seconds, a tap at 0.5 closes the bubble at 2; without a tap it goes
  // when the message expires.
  if (run && run->Step().WaitsForTouch() && canHide && (_showing->Touched || _message.HasExpired())) CompleteStep(*run);
  if (!_showing->Owner && canHide) HideCurrentTutor();
}

TutorDisplay::Run* TutorDisplay::NextDue() {
  const auto rank = [](const Run& run) {
    // The smallest tuple wins, and false sorts before true. TUTOR_TIMER_OUT with due order 5 ranks
    // (true, -30, 5) and beats TUTOR_BOOSTER_HINT with due order 3, which ranks (true, -10, 3).
    return std::tuple(run.From != Origin::Level, -PriorityOf(run.Scenario.Name), run.DueOrder);
  };
  Run* next = nullptr;
  for (Run& run : _runs) {
    if (run.IsDue() && (!next || rank(run) < rank(*next))) next = &run;
  }
  return next;
}

void TutorDisplay::Show(Run& run) {
  const Tutor& step = run.Step();
  const LevelInfo& level = *_levelState.CurrentLevel();
  run.Shown = true;
  _showing = Showing{&run, step.Message.has_value()};
  SetState(run.From == Origin::Level ? DisplayState::CommonShown : DisplayState::IndependentShown);
  if (step.Message) _message.Setup(*step.Message);
  // A copy, since the start is worked out anew from where the animal stands; with no such animal
  // the given start is kept.
  if (auto pointer = step.Pointer) {
    const auto animal = FindMovable(level, pointer->AnimalToFollow);
    if (animal) {
      pointer->PointerStartPos = animal->Position + ToVector3(animal->Direction) * HandAhead + Axis::Up * HandHeight;
    }
    _pointer.Setup(*pointer);
  }
  if (step.OnStart) step.OnStart(level.LevelNumber);
}

bool TutorDisplay::IsAlreadyCompleted(const Tutor& step) const {
  const CompleteAction& action = step.Action;
  // Only a step that asks for the swipe of one certain animal is tested, because its amount is
  // then that animal's id.
  if (action.CompleteType != GameEventType::ANIMAL_SWIPE || action.CompleteAmount < 0 || !action.ExactAmount)
    return false;
  const auto animal = FindMovable(*_levelState.CurrentLevel(), action.CompleteAmount);
  if (!animal || !IsStatic(animal->State())) return true;
  // One that stands still, but not where it began along either of the field's axes, has been moved already, as a
  // shuffle moves it.
  const Vec3 moved = glm::abs(animal->Position - animal->StartPosition);
  // A slide along one axis, such as (1, 0, 0), leaves the step to be shown; (1, 0, 1) completes
  // it.
  if (moved.x <= 0.1f || moved.z <= 0.1f) return false;
  Log::Info("ALREADY COMPLETED");
  return true;
}

}  // namespace Kelvane::Zovavod
