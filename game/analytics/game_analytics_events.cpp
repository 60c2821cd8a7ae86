/*
 * Registers the schemas of the game's events with the container and gives the enums used as event
 * parameters their names. Two event constructors are also defined here, both of which turn their
 * arguments into text before the base sees them: a level type into a lower-case name and a payment
 * into a short decimal string.
 */
#include "game/analytics/game_analytics_events.hpp"

#include "engine/base/format.hpp"
#include "engine/base/strings.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<RestoreSource>& values) {
  values.Add(RestoreSource::None, "None", "none");
  values.Add(RestoreSource::Config, "Config", "config");
  values.Add(RestoreSource::Area, "Area", "area");
  values.Add(RestoreSource::Deeplink, "Deeplink", "deeplink");
}

void BindGameAnalyticsEvents(Container& container) {
  // Each concrete event struct of the header stands in this list, and a new one belongs here too.
  // CustomEvent is absent because its name is known only at run time, and SwitchChangedEvent
  // because it is a template that the music, sound and vibro events fill in.
  Core::BindEventSchemas<
      LevelOpenEvent, LevelCompleteEvent, LevelFailedEvent, DedometrIncreasedEvent, ProgressRestoredEvent,
      ElectricShockEvent, HintUsedEvent, BoosterUsedEvent, LampUsedEvent, ShuffleUsedEvent, ClockUsedEvent,
      AddCellUsedEvent, WinScreenNextLevelEvent, LoseScreenPlayOnCloseEvent, LooseScreenShowEvent,
      LoseScreenRestartEvent, LoseScreenReviveEvent, PauseScreenShowEvent, PauseScreenContinueEvent,
      PauseScreenRestartEvent, AdTimerPopupShownEvent, MusicChangedEvent, SoundChangedEvent, VibroChangedEvent,
      TutorialStartedEvent, TutorialFinishedEvent, TutorialShownEvent, TutorProgressbarShownEvent, DeeplinkOpenedEvent,
      FirstPaymentEvent, FirstLevelOpenEvent, FirstLevelMoveEvent, FirstLevelMergeEvent, FirstLevelWonEvent,
      FirstLevelWinContinueEvent, SecondLevelOpenedEvent, SecondLevelWonEvent, TutorialColorEvent,
      TutorialBackwardsEvent, TutorialCellEvent, TimerLevelEvent, TimerLevelWonEvent, BoosterFirstTimeUsedEvent,
      MainScreenShownEvent, PlayFromMainScreenEvent, SettingsOpenedFtueEvent, BadgeTappedEvent,
      RewardsProgressBarGiftClaimedEvent>(container);
}

void DescribeEnum(Enum<HintUsedAnimalState>& values) {
  values.Add(HintUsedAnimalState::Normal, "Normal", "normal");
  values.Add(HintUsedAnimalState::Shocked, "Shocked", "shocked");
}

// These values get one name each, with its capital, while the other two enums here also give a
// lower-case one.
void DescribeEnum(Enum<TutorProgressbarShownEvent::TutorType>& values) {
  values.Add(TutorProgressbarShownEvent::TutorType::Timer, "Timer");
  values.Add(TutorProgressbarShownEvent::TutorType::Dedometr, "Dedometr");
  values.Add(TutorProgressbarShownEvent::TutorType::Heads, "Heads");
}

WinScreenNextLevelEvent::WinScreenNextLevelEvent(LevelType type) : Event(Strings::ToLower(NameOf(type))) {}

// The pattern keeps at most two decimals and drops trailing zeros: 4.99 gives "4.99", 4.5 gives
// "4.5" and 5 gives "5".
FirstPaymentEvent::FirstPaymentEvent(std::string currency, float value)
    : UniqueEvent(std::move(currency), FormatText("{0:0.##}", value)) {}

}  // namespace Kelvane::Zovavod
