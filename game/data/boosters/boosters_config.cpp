#include "game/data/boosters/boosters_config.hpp"

namespace Kelvane::Zovavod {

void BoostersConfig::Describe(Type<BoostersConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("DefaultHints", &BoostersConfig::DefaultHints).Remote("default_hint_count");
  type.Field("DefaultShuffles", &BoostersConfig::DefaultShuffles).Remote("default_shuffle_count");
  type.Field("DefaultLamps", &BoostersConfig::DefaultLamps).Remote("default_lamp_count");
  type.Field("DefaultClocks", &BoostersConfig::DefaultClocks).Remote("default_timer_count");
  type.Field("HintShowLevel", &BoostersConfig::HintShowLevel).Remote("hint_show_level");
  type.Field("ShuffleShowLevel", &BoostersConfig::ShuffleShowLevel).Remote("shuffle_show_level");
  type.Field("DarknessPercentToShowLamp", &BoostersConfig::DarknessPercentToShowLamp).Remote("lamp_lto_darkness");
  type.Field("TimerPercentToShowClock", &BoostersConfig::TimerPercentToShowClock).Remote("clock_lto_show");
  type.Field("ClockTimeAddPercent", &BoostersConfig::ClockTimeAddPercent).Remote("clock_time_added");
  type.Field("ClockShakeRepeatTime", &BoostersConfig::ClockShakeRepeatTime).Remote("clock_lto_repeat");
}

}  // namespace Kelvane::Zovavod
