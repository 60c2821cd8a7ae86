/*
 * Sends one analytics record for each early milestone of a player and remembers its name in the
 * profile. Initialize decides whether this installation reports and, if so, subscribes to the game
 * events. Each subscription ends in Complete, which filters out repeats.
 */
#include "game/core_game/tutorials/ftue_events_sender.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/app/user_info.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void FtueProfile::Describe(Type<FtueProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("CompletedEvents", &FtueProfile::CompletedEvents);
  type.Field("CanSendEvents", &FtueProfile::CanSendEvents);
}

template <class Record>
void FtueEventsSender::SendOn(GameEventType type, std::optional<int64_t> amount) {
  _subscriptions += _events.On(type).Subscribe([this, amount](const GameEvent& event) {
    // Without an amount any event of the type will do; with an amount of 1, a LEVEL_SHOW of 2 is
    // passed over.
    if (!amount || amount == event.Amount) Complete(Record());
  });
}

void FtueEventsSender::Initialize() {
  using enum GameEventType;
  const auto session = _userInfo.Session();
  // The flag is kept in the profile and not cleared here, so an installation marked in session 1
  // still reports in session 5. An unknown session counts as the first.
  if (!session || session->Value() <= 1) _profile.CanSendEvents = true;
  if (!_profile.CanSendEvents) return;

  SendOn<FirstLevelOpenEvent>(LEVEL_SHOW, 1);
  SendOn<FirstLevelMoveEvent>(ANIMAL_ON_ROAD);
  SendOn<FirstLevelMergeEvent>(MERGE_ANIMAL);
  SendOn<FirstLevelWonEvent>(COMPLETE_LEVEL, 1);
  SendOn<FirstLevelWinContinueEvent>(WIN_SCREEN_CONTINUE);
  SendOn<SecondLevelOpenedEvent>(LEVEL_SHOW, 2);
  SendOn<SecondLevelWonEvent>(COMPLETE_LEVEL, 2);
  SendOn<TutorialColorEvent>(TUTOR_SHOWN, int(TutorName::TUTOR_TWO_DIFFERENT_ANIMALS_IN_STACK));
  SendOn<TutorialBackwardsEvent>(TUTOR_SHOWN, int(TutorName::TUTOR_MOVE_BACKWARDS));
  SendOn<TutorialCellEvent>(TUTOR_SHOWN, int(TutorName::TUTOR_ALMOST_FULL_STACK));
  SendOn<TimerLevelEvent>(TIMER_LEVEL);
  _subscriptions += _events.On(COMPLETE_LEVEL_WITH_TAG).Subscribe([this](const GameEvent& event) {
    // A bit test, not an equality, so a level tagged with both a timer and a cart counts too.
    if (event.Amount & LevelTags{.Timer = true}.Bits()) Complete(TimerLevelWonEvent());
  });
  _subscriptions += _boosterActivator.BoosterActivatedString().Subscribe(
      [this](const std::string& booster) { Complete(BoosterFirstTimeUsedEvent(booster)); });
}

void FtueEventsSender::Complete(const Core::AnalyticsEvent& record) {
  // The name is the key, so records that share one are sent once between them.
  if (Utilities::Contains(_profile.CompletedEvents, record.Name())) return;
  _analytics.LogEvent(record);
  _profile.CompletedEvents.push_back(record.Name());
}

}  // namespace Kelvane::Zovavod
