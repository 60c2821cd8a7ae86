/*
 * Counts idle time and turns a long enough pause into a hand that drags a free animal. Begin and
 * each swipe set the waiter's count to 0, Tick adds to it, and at the limit the processor picks an
 * animal and passes a one-step tutorial to TutorDisplay. The display's state changes come back to
 * the waiter and hold its count at 0 while something shows.
 */
#include "game/core_game/tutorials/swipe_hint.hpp"

#include "engine/async/time.hpp"
#include "game/core_game/movement/free_animals.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/core_game/tutorials/tutor_display.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

void SwipeHintProcessor::ShowHint() {
  const Movables free = GetFreeAnimals(_levelState.CurrentLevel()->Movables, _collisionDetector);
  if (free.empty()) return;
  const auto partner = FindFirst(free, [this](const auto& animal) { return _levelStack.CheckIfCanMerge(*animal); });
  const Movable& animal = partner ? *partner : *free.front();
  _tutorDisplay.ShowAnimalHint(
      {.Action = {GameEventType::ANIMAL_SWIPE},
       .Pointer = PointerInfo{.PointerDragDirection = ToVector3(*FindFreeWay(animal, _collisionDetector)),
                              .AnimalToFollow = animal.Id,
                              .HideRule = CompleteAction{GameEventType::ANIMAL_ON_ROAD}}});
}

SwipeHintWaiter::SwipeHintWaiter(CommonLevelsProgress& levelsProgress, BalanceConfig& balanceConfig,
                                 ILevelState& levelState, RuntimeManager& runtimeManager, TutorDisplay& tutorDisplay,
                                 SwipeHintProcessor& processor, IEventsListener& events, LevelExit& exit)
    : _levelsProgress(levelsProgress),
      _balanceConfig(balanceConfig),
      _levelState(levelState),
      _runtimeManager(runtimeManager),
      _tutorDisplay(tutorDisplay),
      _processor(processor),
      _exit(exit) {
  _restarts = events.On(GameEventType::ANIMAL_SWIPE).Subscribe([this] { _idleSeconds = 0; });
  _displayStates = tutorDisplay.OnDisplayStateChanged().Subscribe(
      [this](TutorDisplay::DisplayState state) { _tutorShown = state != TutorDisplay::DisplayState::Empty; });
}

void SwipeHintWaiter::Tick() {
  if (!_idleSeconds || !IsTutorLevel()) return;
  const bool interrupted = _runtimeManager.IsGamePaused() || _tutorShown || !_levelState.IsGameLooping();
  // An interruption restarts the wait instead of pausing it: with a limit of 5 seconds, 4 idle
  // seconds before a pause count for nothing after it.
  _idleSeconds = interrupted ? 0 : *_idleSeconds + Time::Delta();
  if (*_idleSeconds < _balanceConfig.HandIdleTime) return;
  // Emptied whether or not the processor finds a free animal, so there is no second try before the
  // next swipe.
  _idleSeconds.reset();
  _processor.ShowHint();
}

bool SwipeHintWaiter::IsTutorLevel() const {
  // With a HandMaxLevel of 3, hints come while 0, 1 or 2 levels are passed.
  return !_exit.IsPreview() && _levelsProgress.GetCurrentPackName() == Core::DefaultLevelsName::Common &&
         float(_levelsProgress.LevelsPassed().Value()) < _balanceConfig.HandMaxLevel;
}

}  // namespace Kelvane::Zovavod
