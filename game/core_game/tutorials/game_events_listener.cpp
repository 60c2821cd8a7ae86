/*
 * Translates notifications from the level, its stack, timer, boosters and tutorials into one
 * stream of game events, some with an amount such as a level number or an element id. Construct
 * makes the subscriptions, so nothing is relayed before it has run. Plain signals pass through
 * Relay, while state changes, endings and stack arrivals have handlers that choose the event. Some
 * handlers are coroutines that wait for the end of the frame or for a road to be known, so several
 * can be under way at once.
 */
#include "game/core_game/tutorials/game_events_listener.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/rules/level_object_helper.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/tutorials/tutor_list.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum GameEventType;

bool IsWaitingOnRoad(ElementState state) {
  return state == ElementState::Waiting || state == ElementState::WaitingFinishLine;
}

}  // namespace

GameEventsListener::GameEventsListener(ILevelState& levelState, ILevelStack& levelStack,
                                       Core::CommonProfile& commonProfile)
    : _levelState(levelState), _levelStack(levelStack), _commonProfile(commonProfile) {}

template <class T>
void GameEventsListener::Relay(Observable<T> source, GameEventType type) {
  _disposables += source.Subscribe([this, type] { InvokeGameEventTriggered(type); });
}

void GameEventsListener::Construct(ILevelProgress& levelProgress, LevelTimer& levelTimer,
                                   BoosterActivator& boosterActivator, LevelObjectHelper& levelObjectHelper,
                                   TutorList& tutorList) {
  Relay(_levelState.OnNextLevelTransition(), WIN_SCREEN_CONTINUE);
  Relay(_levelStack.OnPlaceAdded(), NONE);
  Relay(levelTimer.OnTimerOut(), TIMER_OUT);
  Relay(levelTimer.OnTimerOutLost(), TIMER_OUT_AND_LOST);
  Relay(levelTimer.OnCanShowLamp(), LAMP_SHOW);
  Relay(levelTimer.OnCanShowClock(), CLOCK_SHOW);
  Relay(levelTimer.LevelWithTimer(), LEVEL_WITH_TIMER);
  FollowEndings(levelProgress);

  _disposables += _levelState.OnResetLevel().Subscribe(
      [this](const std::shared_ptr<LevelInfo>& level) { UpdateLevelInfo(level).Forget(); });
  _disposables += levelObjectHelper.OnAnyStateChanged().Subscribe(
      [this](const ElementStateChange& change) { AnimalStateChanged(change); });
  _disposables += levelProgress.OnAnimalEscaped().Subscribe(
      [this](const std::shared_ptr<Movable>& movable) { OnAnimalGotInStack(movable).Forget(); });
  // A group is reported one animal at a time, so each sends its own events.
  _disposables += levelProgress.OnAnimalsEscaped().Subscribe([this](const Movables& movables) {
    for (const auto& movable : movables) OnAnimalGotInStack(movable).Forget();
  });
  _disposables += boosterActivator.BoosterActivated().Subscribe([this](BonusType booster) {
    InvokeGameEventTriggered(BOOSTER_USED, int(booster));
    InvokeGameEventTriggered(NONE);
  });
  _disposables += tutorList.OnFtueTutorShown().Subscribe(
      [this](TutorName name) { InvokeGameEventTriggered(TUTOR_SHOWN, int(name)); });
}

void GameEventsListener::FollowEndings(ILevelProgress& levelProgress) {
  _disposables += levelProgress.OnLevelCompleted().Subscribe([this](const CompletedLevel& level) {
    InvokeGameEventTriggered(COMPLETE_LEVEL, level.LevelNumber);
    // A level without tags skips this event; otherwise the amount carries the tags as bits, for a
    // listener to test.
    if (level.Tags != LevelTags()) InvokeGameEventTriggered(COMPLETE_LEVEL_WITH_TAG, level.Tags.Bits());
    InvokeGameEventTriggered(NONE);
  });
  _disposables += levelProgress.OnLevelLost().Subscribe([this](LevelLostReason reason) {
    InvokeGameEventTriggered(NONE);
    if (reason == LevelLostReason::StackFilled) InvokeGameEventTriggered(FILL_STACK);
    if (reason == LevelLostReason::TimerOut) InvokeGameEventTriggered(LOOSE_TIMER);
  });
}

void GameEventsListener::AnimalStateChanged(const ElementStateChange& change) {
  const auto& element = change.Element;
  const ElementState previous = element->ElementState.PreviousValue();
  InvokeGameEventTriggered(ANIMAL_STATE_CHANGED);
  switch (change.State) {
    case ElementState::Swiping:
      // A swipe counts from rest alone: Swiping reached from another state sends nothing beyond
      // ANIMAL_STATE_CHANGED.
      if (previous != ElementState::Idle) return;
      InvokeGameEventTriggered(NONE);
      return InvokeGameEventTriggered(ANIMAL_SWIPE, element->Id);
    case ElementState::Shuffling:
      return InvokeGameEventTriggered(ANIMAL_SWIPE, element->Id);
    case ElementState::Dizzy:
      return InvokeGameEventTriggered(HIT_ANIMAL, element->Id);
    case ElementState::Shocked:
      if (IsAnimal(*element)) InvokeGameEventTriggered(ELECTRIC_HIT_ANIMAL);
      return;
    case ElementState::OnRoad:
      CheckBear(element).Forget();
      // An animal that moves on after waiting was on the road already, so it is not announced
      // again, though CheckBear does run again.
      if (!IsWaitingOnRoad(previous)) InvokeGameEventTriggered(ANIMAL_ON_ROAD, element->Id);
      return;
    case ElementState::Escaped:
      return InvokeGameEventTriggered(MERGE_ANIMAL);
    case ElementState::Hinted:
      // Hinted covers the whole way at once: the road and swipe events go out here, and the
      // fall-through adds the arrival in the stack.
      InvokeGameEventTriggered(ANIMAL_ON_ROAD, element->Id);
      InvokeGameEventTriggered(ANIMAL_SWIPE, element->Id);
      [[fallthrough]];
    case ElementState::InStack:
      return OnAnimalGotInStack(element).Forget();
    default:
      return;
  }
}

Task<> GameEventsListener::OnAnimalGotInStack(std::shared_ptr<Movable> element) {
  if (IsAnimal(*element)) InvokeGameEventTriggered(ANIMAL_IN_STACK);
  if (element->PropType == PropType::Cart) InvokeGameEventTriggered(CART_IN_STACK);
  // The stack is read at the end of the frame, so animals that arrive in the same frame report the
  // same count.
  co_await Yield(FramePhase::EndOfFrame);

  const int64_t count = std::ssize(_levelStack.Animals());
  InvokeGameEventTriggered(IN_STACK_AMOUNT, count);
  // Almost full means exactly one free place: with 7 places, 6 animals pass, while 5 or 7 do not.
  if (count + 1 != _levelStack.PlacesAmount()) co_return;
  const bool withCell = _levelStack.AddedCell() || _levelStack.AddedCellAvailable();
  InvokeGameEventTriggered(withCell ? STACK_ALMOST_FULL_WITH_CELL : STACK_ALMOST_FULL, count);
}

Task<> GameEventsListener::UpdateLevelInfo(std::shared_ptr<LevelInfo> level) {
  const LevelTags tags = level->LevelTags();
  const std::pair<bool, GameEventType> features[]{{level->WithTimer, TIMER_LEVEL},
                                                  {tags.ElectricFence, ELECTRIC_LEVEL},
                                                  {tags.Cart, CART_LEVEL},
                                                  {tags.AI, FARMER_LEVEL},
                                                  {tags.Bloodsucker, WOLF_LEVEL}};
  for (const auto& [present, type] : features) {
    if (!present) continue;
    // A wait before each event spreads them over frames: with a timer and a cart, TIMER_LEVEL
    // comes first, CART_LEVEL next and LEVEL_SHOW last.
    co_await Yield(FramePhase::EndOfFrame);
    InvokeGameEventTriggered(type);
  }
  co_await Yield(FramePhase::EndOfFrame);
  // The number of the level being played: with none passed it is 1, with four passed it is 5.
  InvokeGameEventTriggered(LEVEL_SHOW,
                           _commonProfile.LevelsInfo->at(Core::DefaultLevelsName::Common).PassedLevels.Value() + 1);
}

// Foresees whether the stack will fill up with animals that do not match. It lines up those in the
// stack and on the road by the road they have left, and sends the event once as many as there are
// places have come without a match among them.
Task<> GameEventsListener::CheckBear(std::shared_ptr<Movable> movable) {
  const int places = _levelStack.PlacesAmount();
  Movables arrivals = _levelStack.Animals();
  if (std::ssize(arrivals) < places) {
    const auto hasPath = [&] {
      return movable->RoadLeft() > 0 && movable->RoadLeft() < std::numeric_limits<float>::max();
    };
    // The road may not be known yet when OnRoad is entered. Leaving that state ends the wait too,
    // so an animal that is gone does not keep it going.
    co_await WaitUntil([&] { return hasPath() || movable->State() != ElementState::OnRoad; });
    if (!hasPath()) co_return;
    for (const auto& other : _levelState.CurrentLevel()->Movables) {
      if (other == movable || (other->State() != ElementState::OnRoad && !IsWaitingOnRoad(other->State()))) continue;
      // A matching animal with less road left gets there first, so the check ends without an
      // event.
      if (other->Matches(*movable) && movable->RoadLeft() > other->RoadLeft()) co_return;
      arrivals.push_back(other);
    }
  }
  arrivals.push_back(movable);
  // Too few to fill the stack: with 7 places, 4 in the stack, 1 other on the road and this one
  // make 6.
  if (std::ssize(arrivals) < places) co_return;
  std::ranges::stable_sort(arrivals, {}, &Movable::RoadLeft);

  Movables seen;
  for (const auto& arrival : arrivals) {
    // With 3 places, arrivals of kinds A, B, A end here at the third, while A, B, C reach the
    // count below and send the event.
    if (FindFirst(seen, [&](const auto& earlier) { return earlier->Matches(*arrival); })) co_return;
    seen.push_back(arrival);
    if (std::ssize(seen) >= places)
      InvokeGameEventTriggered(_levelStack.AddedCell() ? ON_ROAD_BEAR_WITH_CEll : ON_ROAD_BEAR);
  }
}

}  // namespace Kelvane::Zovavod
