/*
 * Maps events from the bus and from the booster activator to analytics steps. The pack is looked
 * at once, when the steps are subscribed, and decides whether the campaign's steps are followed at
 * all. The tutorial, timer and booster steps are subscribed whatever the pack.
 */
#include "game/core_game/tutorials/level_ftue_events_sender.hpp"

#include "game/analytics/game_analytics_events.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

void LevelFtueEventsSender::SubscribeSteps() {
  using enum GameEventType;
  if (_levels.GetCurrentPackName() == Core::DefaultLevelsName::Common) {
    SendOn<FirstLevelOpenEvent>(LEVEL_SHOW, 1);
    SendOn<FirstLevelMoveEvent>(ANIMAL_ON_ROAD);
    SendOn<FirstLevelMergeEvent>(MERGE_ANIMAL);
    SendOn<FirstLevelWonEvent>(COMPLETE_LEVEL, 1);
    SendOn<FirstLevelWinContinueEvent>(WIN_SCREEN_CONTINUE);
    SendOn<SecondLevelOpenedEvent>(LEVEL_SHOW, 2);
    SendOn<SecondLevelWonEvent>(COMPLETE_LEVEL, 2);
  }
  SendOn<TutorialColorEvent>(TUTOR_SHOWN, int(TutorName::TUTOR_TWO_DIFFERENT_ANIMALS_IN_STACK));
  SendOn<TutorialBackwardsEvent>(TUTOR_SHOWN, int(TutorName::TUTOR_MOVE_BACKWARDS));
  SendOn<TutorialCellEvent>(TUTOR_SHOWN, int(TutorName::TUTOR_ALMOST_FULL_STACK));
  SendOn<TimerLevelEvent>(TIMER_LEVEL);
  _subscriptions += _events.On(COMPLETE_LEVEL_WITH_TAG).Subscribe([this](const GameEvent& event) {
    // The amount is a set of tag bits, so the mask finds the timer tag whatever other tags the
    // level has.
    if (event.Amount & LevelTags{.Timer = true}.Bits()) Complete(TimerLevelWonEvent());
  });
  _subscriptions += _boosterActivator.BoosterActivatedString().Subscribe(
      [this](const std::string& booster) { Complete(BoosterFirstTimeUsedEvent(booster)); });
}

}  // namespace Kelvane::Zovavod
