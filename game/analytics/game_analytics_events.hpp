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
  LevelOpenEvent(int levelNumber, LevelSource source, std::string mode) : Event(levelNumber, source, std::move(mode)) {}
};

using LevelCompleteEvent = Event<"level_completed", "level_number", "mode">;

struct LevelFailedEvent : Event<"level_failed", "level_number", "level_fail_reason", "mode", "FuuFactor"> {
  LevelFailedEvent(int levelNumber, std::string reason, std::string mode, FuuFactor fuuFactor)
      : Event(levelNumber, std::move(reason), std::move(mode), static_cast<int>(fuuFactor)) {}
};

using DedometrIncreasedEvent = Event<"dedometr_increased">;

/// Where a start found the passed levels that it put back.
enum class RestoreSource { None = 0, Config = 1, Area = 2, Deeplink = 3 };
void DescribeEnum(Enum<RestoreSource>& values);

struct ProgressRestoredEvent : Event<"progress_restored", "from_level", "to_level", "source"> {
  ProgressRestoredEvent(int fromLevel, int toLevel, RestoreSource source)
      : Event(std::to_string(fromLevel), std::to_string(toLevel), source) {}
};
using ElectricShockEvent = Event<"electric_shock">;

// Boosters

enum class HintUsedAnimalState { Normal, Shocked };
void DescribeEnum(Enum<HintUsedAnimalState>& values);

struct HintUsedEvent : Event<"hint_used", "quantity", "type"> {
  HintUsedEvent(int quantity, HintUsedAnimalState state) : Event(quantity > 1 ? "pair" : "single", state) {}
};

using BoosterUsedEvent = Event<"booster_used", "type">;
using LampUsedEvent = Event<"lamp_used">;
using ShuffleUsedEvent = Event<"shuffle_used">;
using ClockUsedEvent = Event<"clock_used">;
using AddCellUsedEvent = Event<"add_cell_used">;

// Popups

struct WinScreenNextLevelEvent : Event<"win_screen_next_level", "levelType"> {
  explicit WinScreenNextLevelEvent(LevelType type);
};

struct LoseScreenPlayOnCloseEvent : Event<"play_on_screen_closed", "result"> {
  explicit LoseScreenPlayOnCloseEvent(bool playOn) : Event(playOn ? "play on" : "restart") {}
};

using LooseScreenShowEvent = Event<"lose_screen">;
using LoseScreenRestartEvent = Event<"lose_screen_restart">;
using LoseScreenReviveEvent = Event<"lose_screen_revive">;
using PauseScreenShowEvent = Event<"pause_screen">;
using PauseScreenContinueEvent = Event<"pause_screen_continue">;
using PauseScreenRestartEvent = Event<"pause_screen_restart">;
using AdTimerPopupShownEvent = Event<"ad_timer_shown">;

// The farm's pages

/// A stage of the rewards bar paid; "count" is its target.
using RewardsProgressBarGiftClaimedEvent = Event<"progress_gift_claimed", "count">;

// Settings

template <FixedText WireName>
struct SwitchChangedEvent : Event<WireName, "value"> {
  explicit SwitchChangedEvent(bool on) : Event<WireName, "value">(EventValue::Switch(on)) {}
};

using MusicChangedEvent = SwitchChangedEvent<"music_changed">;
using SoundChangedEvent = SwitchChangedEvent<"sounds_changed">;
using VibroChangedEvent = SwitchChangedEvent<"vibro_changed">;

// Tutorials

using TutorialStartedEvent = Event<"tutorial_started">;
using TutorialFinishedEvent = Event<"tutorial_finished">;

struct TutorialShownEvent : Event<"tutorial_shown", "type", "level_number", "mode"> {
  TutorialShownEvent(TutorName tutor, int level, std::string mode) : Event(NameOf(tutor), level, std::move(mode)) {}
};

struct TutorProgressbarShownEvent : Event<"tutor_progressbar_shown", "type"> {
  enum class TutorType { Timer, Dedometr, Heads };
  friend void DescribeEnum(Enum<TutorType>& values);
  explicit TutorProgressbarShownEvent(TutorType type) : Event(type) {}
};

// Links and purchases

using DeeplinkOpenedEvent = Event<"deeplink_open">;
/// Its name comes from a campaign.
using CustomEvent = Core::AnalyticsEvent;

struct FirstPaymentEvent : UniqueEvent<"first_payment", "currency", "val"> {
  FirstPaymentEvent(std::string currency, float value);
};

// The first-time-user funnel

using FirstLevelOpenEvent = UniqueEvent<"ftue_level1_open">;
using FirstLevelMoveEvent = UniqueEvent<"ftue_level1_move">;
using FirstLevelMergeEvent = UniqueEvent<"ftue_level1_merge">;
using FirstLevelWonEvent = UniqueEvent<"ftue_victory_shown">;
using FirstLevelWinContinueEvent = UniqueEvent<"ftue_victory_continue">;
using SecondLevelOpenedEvent = UniqueEvent<"ftue_level2_open">;
using SecondLevelWonEvent = UniqueEvent<"ftue_victory2_shown">;
using TutorialColorEvent = UniqueEvent<"ftue_color_tutorial">;
using TutorialBackwardsEvent = UniqueEvent<"ftue_backwards_tutorial">;
using TutorialCellEvent = UniqueEvent<"ftue_cell_tutorial">;
using TimerLevelEvent = UniqueEvent<"ftue_timer_level_open">;
using TimerLevelWonEvent = UniqueEvent<"ftue_timer_level_won">;
using BoosterFirstTimeUsedEvent = UniqueEvent<"ftue_booster_used", "type">;
using MainScreenShownEvent = UniqueEvent<"ftue_main_screen_show">;
using PlayFromMainScreenEvent = UniqueEvent<"ftue_main_screen_play">;
using SettingsOpenedFtueEvent = UniqueEvent<"ftue_settings_opened">;
using BadgeTappedEvent = UniqueEvent<"ftue_badge_tapped", "type">;

}  // namespace Kelvane::Zovavod
