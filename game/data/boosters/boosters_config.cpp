/*
 * Declares the booster settings to the configuration system, giving each a field name, an allowed
 * range and the key of its remote value. Starting amounts share one upper bound and unlock levels
 * another, so changing either constant moves the limit for the whole group.
 */
#include "game/data/boosters/boosters_config.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A player is given no more than this many of a booster to start with.
constexpr double Boosters = 100;
/// More than any track has.
constexpr double Levels = 100'000;

}  // namespace

void BoostersConfig::Describe(Type<BoostersConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("DefaultHints", &BoostersConfig::DefaultHints).Range(0, Boosters).Remote("default_hint_count");
  type.Field("DefaultShuffles", &BoostersConfig::DefaultShuffles).Range(0, Boosters).Remote("default_shuffle_count");
  type.Field("DefaultLamps", &BoostersConfig::DefaultLamps).Range(0, Boosters).Remote("default_lamp_count");
  // The remote key says timer where the field says clock, so search for both words when tracing
  // this value.
  type.Field("DefaultClocks", &BoostersConfig::DefaultClocks).Range(0, Boosters).Remote("default_timer_count");
  type.Field("HintShowLevel", &BoostersConfig::HintShowLevel).Range(0, Levels).Remote("hint_show_level");
  type.Field("ShuffleShowLevel", &BoostersConfig::ShuffleShowLevel).Range(0, Levels).Remote("shuffle_show_level");
  type.Field("DarknessPercentToShowLamp", &BoostersConfig::DarknessPercentToShowLamp)
      .Range(0, 100)
      .Remote("lamp_lto_darkness");
  // A percentage, as is the darkness above, while ClockShakeRepeatTime below counts seconds and so
  // takes its upper bound from MostSettingSeconds.
  type.Field("TimerPercentToShowClock", &BoostersConfig::TimerPercentToShowClock)
      .Range(0, 100)
      .Remote("clock_lto_show");
  type.Field("ClockTimeAddPercent", &BoostersConfig::ClockTimeAddPercent).Range(0, 100).Remote("clock_time_added");
  type.Field("ClockShakeRepeatTime", &BoostersConfig::ClockShakeRepeatTime)
      .Range(0, Core::MostSettingSeconds)
      .Remote("clock_lto_repeat");
}

}  // namespace Kelvane::Zovavod
