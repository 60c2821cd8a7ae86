/*
 * Declares the events reported about levels, boosters, popups, settings, tutorials, links,
 * purchases and a new player's first steps. A struct fixes its wire name and parameter names as
 * template arguments, and the values reach the base constructor in that same order. Structs with
 * their own constructor convert typed arguments to the reported form; the others inherit the
 * base's constructors. BindGameAnalyticsEvents registers the schemas of the concrete structs, so a
 * new struct also needs an entry in its list.
 */
#pragma once

#include <string>

#include "core/analytics/analytics_event.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

using Core::Event;
using Core::EventValue;
using Core::UniqueEvent;

void BindGameAnalyticsEvents(Container& container);

// Levels. "mode" is `AnalyticsHelper::GetLevelMode`.

struct LevelOpenEvent : Event<"level_open", "level_number", "source", "mode"> {
  // Inside the struct, Event names this very base with its parameters, so the initializer need not
  // repeat them. The three values follow the order of the names above.
  LevelOpenEvent(int levelNumber, LevelSource source, std::string mode) : Event(levelNumber, source, std::move(mode)) {}
};

struct LevelCompleteEvent : Event<"level_completed", "level_number", "mode"> {
  using Event::Event;
};

struct LevelFailedEvent : Event<"level_failed", "level_number", "level_fail_reason", "mode", "FuuFactor"> {
  // The factor goes out as a plain number, so changing the numeric values of FuuFactor changes
  // what the reports mean, while renaming them does not.
  LevelFailedEvent(int levelNumber, std::string reason, std::string mode, FuuFactor fuuFactor)
      : Event(levelNumber, std::move(reason), std::move(mode), static_cast<int>(fuuFactor)) {}
};

struct DedometrIncreasedEvent : Event<"dedometr_increased"> {
  using Event::Event;
};

/// Where a start found the passed levels that it put back.
enum class RestoreSource { None = 0, Config = 1, Area = 2, Deeplink = 3 };
void DescribeEnum(Enum<RestoreSource>& values);

struct ProgressRestoredEvent : Event<"progress_restored", "from_level", "to_level", "source"> {
  // Both level numbers are sent as text, unlike the integer of LevelOpenEvent: a restore from 12
  // to 40 reports "12" and "40".
  ProgressRestoredEvent(int fromLevel, int toLevel, RestoreSource source)
      : Event(std::to_string(fromLevel), std::to_string(toLevel), source) {}
};
struct ElectricShockEvent : Event<"electric_shock"> {
  using Event::Event;
};

// Boosters

enum class HintUsedAnimalState { Normal, Shocked };
void DescribeEnum(Enum<HintUsedAnimalState>& values);

struct HintUsedEvent : Event<"hint_used", "quantity", "type"> {
  // The count itself is not reported, only whether it is above one: 2 gives "pair", 1 gives
  // "single", and so would 0.
  HintUsedEvent(int quantity, HintUsedAnimalState state) : Event(quantity > 1 ? "pair" : "single", state) {}
};

struct BoosterUsedEvent : Event<"booster_used", "type"> {
  using Event::Event;
};
struct LampUsedEvent : Event<"lamp_used"> {
  using Event::Event;
};
struct ShuffleUsedEvent : Event<"shuffle_used"> {
  using Event::Event;
};
struct ClockUsedEvent : Event<"clock_used"> {
  using Event::Event;
};
struct AddCellUsedEvent : Event<"add_cell_used"> {
  using Event::Event;
};

// Popups

struct WinScreenNextLevelEvent : Event<"win_screen_next_level", "levelType"> {
  // Defined in the .cpp, where the type's name is put in lower case.
  explicit WinScreenNextLevelEvent(LevelType type);
};

struct LoseScreenPlayOnCloseEvent : Event<"play_on_screen_closed", "result"> {
  // The flag becomes one of two fixed texts, and the space in "play on" is part of the reported
  // value.
  explicit LoseScreenPlayOnCloseEvent(bool playOn) : Event(playOn ? "play on" : "restart") {}
};

struct LooseScreenShowEvent : Event<"lose_screen"> {
  using Event::Event;
};
struct LoseScreenRestartEvent : Event<"lose_screen_restart"> {
  using Event::Event;
};
struct LoseScreenReviveEvent : Event<"lose_screen_revive"> {
  using Event::Event;
};
struct PauseScreenShowEvent : Event<"pause_screen"> {
  using Event::Event;
};
struct PauseScreenContinueEvent : Event<"pause_screen_continue"> {
  using Event::Event;
};
struct PauseScreenRestartEvent : Event<"pause_screen_restart"> {
  using Event::Event;
};
struct AdTimerPopupShownEvent : Event<"ad_timer_shown"> {
  using Event::Event;
};

// The farm's pages

/// A stage of the rewards bar paid; "count" is its target.
struct RewardsProgressBarGiftClaimedEvent : Event<"progress_gift_claimed", "count"> {
  using Event::Event;
};

// Settings

template <FixedText WireName>
struct SwitchChangedEvent : Event<WireName, "value"> {
  // The base is written out with its arguments because it depends on WireName: in a template, the
  // bare name Event would mean the general template and not this base.
  explicit SwitchChangedEvent(bool on) : Event<WireName, "value">(EventValue::Switch(on)) {}
};

// This and the next two structs differ only in their wire name; each takes the new state of its
// switch as a bool.
struct MusicChangedEvent : SwitchChangedEvent<"music_changed"> {
  using SwitchChangedEvent::SwitchChangedEvent;
};
struct SoundChangedEvent : SwitchChangedEvent<"sounds_changed"> {
  using SwitchChangedEvent::SwitchChangedEvent;
};
struct VibroChangedEvent : SwitchChangedEvent<"vibro_changed"> {
  using SwitchChangedEvent::SwitchChangedEvent;
};

// Tutorials

struct TutorialStartedEvent : Event<"tutorial_started"> {
  using Event::Event;
};
struct TutorialFinishedEvent : Event<"tutorial_finished"> {
  using Event::Event;
};

struct TutorialShownEvent : Event<"tutorial_shown", "type", "level_number", "mode"> {
  // The tutorial goes out under its enum name with the case unchanged, so renaming a value of
  // TutorName also changes the reported "type".
  TutorialShownEvent(TutorName tutor, int level, std::string mode) : Event(NameOf(tutor), level, std::move(mode)) {}
};

struct TutorProgressbarShownEvent : Event<"tutor_progressbar_shown", "type"> {
  enum class TutorType { Timer, Dedometr, Heads };
  // A friend declared here belongs to the namespace and not to the struct, which is why the .cpp
  // defines it without a class prefix. Lookup finds it through the enum in its argument.
  friend void DescribeEnum(Enum<TutorType>& values);
  explicit TutorProgressbarShownEvent(TutorType type) : Event(type) {}
};

// Links and purchases

struct DeeplinkOpenedEvent : Event<"deeplink_open"> {
  using Event::Event;
};
/// Its name comes from a campaign.
using CustomEvent = Core::AnalyticsEvent;

struct FirstPaymentEvent : UniqueEvent<"first_payment", "currency", "val"> {
  // The amount arrives as a number but is reported as text with at most two decimals, under "val".
  FirstPaymentEvent(std::string currency, float value);
};

// The first-time-user funnel

struct FirstLevelOpenEvent : UniqueEvent<"ftue_level1_open"> {
  using UniqueEvent::UniqueEvent;
};
// FtueEventsSender::SendOn creates its record without arguments, so a step like this one fits it,
// while a step that carries a value has to be built by the caller and handed to Complete.
struct FirstLevelMoveEvent : UniqueEvent<"ftue_level1_move"> {
  using UniqueEvent::UniqueEvent;
};
struct FirstLevelMergeEvent : UniqueEvent<"ftue_level1_merge"> {
  using UniqueEvent::UniqueEvent;
};
// The wire name carries no level number; the second level's counterpart is "ftue_victory2_shown".
struct FirstLevelWonEvent : UniqueEvent<"ftue_victory_shown"> {
  using UniqueEvent::UniqueEvent;
};
struct FirstLevelWinContinueEvent : UniqueEvent<"ftue_victory_continue"> {
  using UniqueEvent::UniqueEvent;
};
struct SecondLevelOpenedEvent : UniqueEvent<"ftue_level2_open"> {
  using UniqueEvent::UniqueEvent;
};
struct SecondLevelWonEvent : UniqueEvent<"ftue_victory2_shown"> {
  using UniqueEvent::UniqueEvent;
};
struct TutorialColorEvent : UniqueEvent<"ftue_color_tutorial"> {
  using UniqueEvent::UniqueEvent;
};
struct TutorialBackwardsEvent : UniqueEvent<"ftue_backwards_tutorial"> {
  using UniqueEvent::UniqueEvent;
};
struct TutorialCellEvent : UniqueEvent<"ftue_cell_tutorial"> {
  using UniqueEvent::UniqueEvent;
};
struct TimerLevelEvent : UniqueEvent<"ftue_timer_level_open"> {
  using UniqueEvent::UniqueEvent;
};
struct TimerLevelWonEvent : UniqueEvent<"ftue_timer_level_won"> {
  using UniqueEvent::UniqueEvent;
};
// FtueEventsSender::Complete compares names and not parameters, so a step sent through it goes out
// once, with the type of the first booster used.
struct BoosterFirstTimeUsedEvent : UniqueEvent<"ftue_booster_used", "type"> {
  using UniqueEvent::UniqueEvent;
};
struct MainScreenShownEvent : UniqueEvent<"ftue_main_screen_show"> {
  using UniqueEvent::UniqueEvent;
};
struct PlayFromMainScreenEvent : UniqueEvent<"ftue_main_screen_play"> {
  using UniqueEvent::UniqueEvent;
};
// Separate from SettingsOpenedEvent of the meta events, which shares this namespace and reports
// "settings_opened"; hence the longer type name.
struct SettingsOpenedFtueEvent : UniqueEvent<"ftue_settings_opened"> {
  using UniqueEvent::UniqueEvent;
};
struct BadgeTappedEvent : UniqueEvent<"ftue_badge_tapped", "type"> {
  using UniqueEvent::UniqueEvent;
};

}  // namespace Kelvane::Zovavod
