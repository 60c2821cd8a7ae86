/*
 * Builds the tutorial scenarios in the constructor and answers lookups on them afterwards. They
 * have three shapes: lessons whose steps are tied to given animals, a silent trigger followed by a
 * bubble, and a lone bubble that explains a part of the HUD. Which are built, and with what texts,
 * is settled once from the current event. The vector does not grow after construction, so the
 * pointers handed out stay valid. The step callbacks hold this, so the list has to outlive the
 * runs that copied them.
 */
#include "game/core_game/tutorials/tutor_list.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/attribution_backend.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/core_game/tutorials/tutorial_config.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum TutorName;
using Happening = GameEventType;

constexpr int LastLevelTutor = 1000;
constexpr CompleteAction Touch{Happening::ANY_TOUCH};
constexpr float HandRepeatDelay = 1.5f;

// Exact, because ids are not amounts: with the default comparison a swipe of animal 4 would pass
// for animal 3.
CompleteAction ByAnimal(Happening type, int id) { return {type, id, true}; }
// With a module set, Accepts refuses all events, so only TutorDisplay::OnModuleUnlocked completes
// such a step.
CompleteAction Unlock(GameModuleType module) { return {.Module = module}; }

MessageInfo Below(std::string key) { return {std::move(key), Direction::Down}; }
MessageInfo Above(std::string key) { return {std::move(key), Direction::Up}; }

// The 0 leaves the least time to the balance and the -1 takes away the time limit, so the bubble
// waits for a touch.
MessageInfo Held(MessageInfo message) { return message.SetCustomCloseTime(0, -1); }

/// A hand that drags an animal until it is on the road, and steps aside while it walks.
Tutor SwipeOut(int animal, Vec3 start, Vec3 drag, std::string key) {
  // The step ends on the road, not at the swipe: if the animal does not get there, the hand comes
  // back after 1.5 seconds.
  return {.Action = ByAnimal(Happening::ANIMAL_ON_ROAD, animal),
          .Pointer = PointerInfo{.PointerStartPos = start,
                                 .PointerDragDirection = drag,
                                 .HideRule = ByAnimal(Happening::ANIMAL_SWIPE, animal),
                                 .RepeatDelay = HandRepeatDelay},
          .Message = Below(std::move(key))};
}

const char* FarmerKey(std::string_view eventId) {
  return eventId == "cars" ? "zovavod.mode.cars.tutor.babkametr.title" : "tutor.dedometr.title.zovavod";
}

const char* WolfKey(std::string_view eventId) {
  if (eventId == "cars") return "zovavod.mode.cars.tutor.grandpa";
  if (eventId == "wildwest") return "zovavod.mode.wildwest.tutor.coyote";
  if (eventId == "zoo") return "zovavod.mode.zoo.tutor.lion.mode";
  return "tutor.wolf.zovavod";
}

}  // namespace

TutorList::TutorList(CommonLevelsProgress& levelsProgress, Core::AnalyticsService& analytics,
                     AnalyticsHelper& analyticsHelper, Core::IAttributionBackend& attribution, TutorialConfig& config)
    : _analytics(analytics), _analyticsHelper(analyticsHelper), _attribution(attribution), _config(config) {
  if (!levelsProgress.IsEventLevel()) {
    AddBeginTutorials();
    AddStackTutorials();
    AddTimerTutorials();
    AddBoostersTutorials();
  }
  AddHazardTutorials(levelsProgress.CurrentEvent());
  AddInfoTutorials(levelsProgress.CurrentEvent());
  // What a step waits for no event to close, it closes when it is done, not when its time runs out.
  for (TutorScenario& scenario : _tutors) {
    for (Tutor& step : scenario.Tutorials) {
      if (step.Message) step.Message->CloseOnGameInteraction = step.Action.CompleteType == GameEventType::NONE;
    }
  }
}

// Null for a name that was not built, as the booster tutorials are not on an event level.
const TutorScenario* TutorList::GetTutor(TutorName name) const {
  const auto found = std::ranges::find(_tutors, name, &TutorScenario::Name);
  return found == _tutors.end() ? nullptr : &*found;
}

std::vector<const TutorScenario*> TutorList::IndependentTutors() const {
  std::vector<const TutorScenario*> independent;
  for (const TutorScenario& tutor : _tutors) {
    // A silent first step lets a scenario wait unseen. The HUD explanations open with a bubble and
    // would come due at once, so they are left out and wait for ShowMessage.
    if (int(tutor.Name) > LastLevelTutor && !tutor.Tutorials.front().ShowsSomething()) independent.push_back(&tutor);
  }
  return independent;
}

std::vector<TutorName> TutorList::InfiniteTutors() const {
  std::vector<TutorName> names;
  for (const TutorScenario& tutor : _tutors) {
    if (tutor.InfiniteProgress) names.push_back(tutor.Name);
  }
  return names;
}

void TutorList::AddBeginTutorials() {
  Tutor swipe = SwipeOut(3, {0.5656854f, 0.5f, -1.9798994f}, {0, 0, -1}, "tutor.title.1.zovavod");
  swipe.OnStart = Logged(TUTOR_SWIPE_ANIMAL);
  swipe.OnComplete = [this] { _analytics.LogEvent(TutorialStartedEvent()); };
  Tutor merge{{Happening::MERGE_ANIMAL}};
  // The tutorial is reported as finished at the merge, while the last bubble is still to come.
  merge.OnComplete = [this] {
    _attribution.TrackEvent(_config.FinishedEventToken);
    _analytics.LogEvent(TutorialFinishedEvent());
  };
  _tutors.push_back({TUTOR_SWIPE_ANIMAL, {swipe, merge, {.Action = Touch, .Message = Below("tutor.title.2.zovavod")}}});

  Tutor backwards = SwipeOut(4, {-1.9798994f, 0.5f, 0.5656855f}, {-1, 0, 0}, "tutor.title.3.zovavod");
  backwards.OnStart = Logged(TUTOR_MOVE_BACKWARDS, &_ftueTutorShown);
  _tutors.push_back({TUTOR_MOVE_BACKWARDS, {backwards}});

  const Tutor firstOut{ByAnimal(Happening::ANIMAL_ON_ROAD, 2)};
  // A swipe is enough here, as animal 0 need not reach the road. TutorDisplay can pass over this
  // step if the animal has been moved already.
  const Tutor slideAside{.Action = ByAnimal(Happening::ANIMAL_SWIPE, 0),
                         .Pointer = PointerInfo{.PointerDragDirection = {-1, 0, 0}, .AnimalToFollow = 0},
                         .Message = Below("tutor.title.4.zovavod"),
                         .OnStart = Logged(TUTOR_BARLEY_BREAK)};
  const Tutor goThrough{.Action = ByAnimal(Happening::ANIMAL_SWIPE, 3),
                        .Pointer = PointerInfo{{0, 0.5f, -3.11127f}, {0, 0, 1}}};
  _tutors.push_back({TUTOR_BARLEY_BREAK, {firstOut, slideAside, goThrough}});
}

void TutorList::AddStackTutorials() {
  // The amount is a minimum, so 3 sets it off as well as 2.
  Add(TUTOR_TWO_DIFFERENT_ANIMALS_IN_STACK, {Happening::IN_STACK_AMOUNT, 2}, Below("tutor.title.6.zovavod"),
      &_ftueTutorShown);
  Add(TUTOR_ALMOST_FULL_STACK_WITHOUT_CELL, {Happening::STACK_ALMOST_FULL}, Below("tutor.title.7.zovavod"),
      &_ftueTutorShown);
  Add(TUTOR_ALMOST_FULL_STACK, {Happening::STACK_ALMOST_FULL_WITH_CELL}, Below("tutor.cell1.zovavod"),
      &_ftueTutorShown);
}

void TutorList::AddTimerTutorials() {
  Add(TUTOR_TIMER, {Happening::TIMER_LEVEL}, Held(Above("tutor.title.5.zovavod")));
  // Not held, unlike the one above, so it also goes by itself after the balance's time.
  Add(TUTOR_TIMER_OUT, {Happening::TIMER_OUT}, Above("tutor.lose.timer.title.zovavod"));
}

void TutorList::AddBoostersTutorials() {
  Subject<TutorName>* central = &_centralTutorShown;
  Add(TUTOR_BOOSTER_HINT, Unlock(GameModuleType::BoosterHint), Held(Below("tutor.hint.zovavod")), central);
  Add(TUTOR_BOOSTER_SHUFFLE, Unlock(GameModuleType::BoosterShuffle), Held(Below("tutor.shuffle.zovavod")), central);
  Add(TUTOR_BOOSTER_LAMP, Unlock(GameModuleType::BoosterLamp), Held(Above("tutor.lamp.zovavod")), central);
  // Set off by an event and not by the unlock, so it goes through TutorDisplay::Trigger and can be
  // dropped there while the level's own lesson shows.
  Add(TUTOR_BOOSTER_CLOCK, {Happening::CLOCK_SHOW}, Held(Above("tutor.ticker.zovavod")), central);
}

void TutorList::AddHazardTutorials(std::string_view eventId) {
  const auto about = [eventId](std::string_view topic) {
    // The topic electric1 gives zovavod.mode.cars.tutor.electric1 in the cars event and
    // tutor.electric1.zovavod elsewhere.
    return Held(Below(eventId == "cars" ? fmt::format("zovavod.mode.cars.tutor.{}", topic)
                                        : fmt::format("tutor.{}.zovavod", topic)));
  };
  Add(TUTOR_ELECTRIC_INFO, {Happening::ELECTRIC_LEVEL}, about("electric1"));
  Add(TUTOR_ELECTRIC_HIT, {Happening::ELECTRIC_HIT_ANIMAL}, about("electric2"));
  Add(TUTOR_CART_INFO, {Happening::CART_LEVEL}, about("cart1"));
  Add(TUTOR_CART_IN_STACK, {Happening::CART_IN_STACK}, about("cart2"));
  Add(TUTOR_FARMER_INFO, {Happening::FARMER_LEVEL}, Held(Above(FarmerKey(eventId))));
  Add(TUTOR_WOLF_INFO, {Happening::WOLF_LEVEL}, Held(Above(WolfKey(eventId))));
}

void TutorList::AddInfoTutorials(std::string_view eventId) {
  using Bar = TutorProgressbarShownEvent::TutorType;
  const auto add = [this](TutorName name, const char* key, Bar bar) {
    const auto log = [this, bar](int) { _analytics.LogEvent(TutorProgressbarShownEvent(bar)); };
    // No trigger comes first: ShowMessage queues the run with its bubble already due.
    _tutors.push_back({name, {{.Action = Touch, .Message = Above(key), .CanBeIgnored = true, .OnStart = log}}});
  };
  add(TUTOR_TIMER_USER_INFO, eventId == "cars" ? "tutor.title.timer.cars.zovavod" : "tutor.title.5.zovavod",
      Bar::Timer);
  add(TUTOR_FARMER_USER_INFO, FarmerKey(eventId), Bar::Dedometr);
}

void TutorList::Add(TutorName name, CompleteAction trigger, MessageInfo message, Subject<TutorName>* announcement) {
  // The trigger carries no callbacks, so the announcement and the log come when the bubble shows,
  // which may be well after the event.
  _tutors.push_back(
      {name, {{trigger}, {.Action = Touch, .Message = std::move(message), .OnStart = Logged(name, announcement)}}});
}

std::function<void(int)> TutorList::Logged(TutorName name, Subject<TutorName>* announcement) {
  // The level mode is read when the step shows, not when the list is built.
  return [this, name, announcement](int levelNumber) {
    if (announcement) announcement->OnNext(name);
    _analytics.LogEvent(TutorialShownEvent(name, levelNumber, _analyticsHelper.GetLevelMode()));
  };
}

}  // namespace Kelvane::Zovavod
