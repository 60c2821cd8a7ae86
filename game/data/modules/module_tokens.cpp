/*
 * Gives each reason for opening a module two texts, such as AutoStart and auto_start.
 */
#include "game/data/modules/module_tokens.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

// A new LevelSource value needs its own row here, as nothing derives the second text from the
// first.
void DescribeEnum(Enum<LevelSource>& values) {
  values.Add(LevelSource::WinScreen, "WinScreen", "win_screen");
  values.Add(LevelSource::AutoStart, "AutoStart", "auto_start");
  values.Add(LevelSource::RestartPause, "RestartPause", "restart_pause");
  values.Add(LevelSource::RestartLost, "RestartLost", "restart_lost");
  values.Add(LevelSource::MainScreen, "MainScreen", "main_screen");
  values.Add(LevelSource::NotEnoughStars, "NotEnoughStars", "not_enough_stars");
  values.Add(LevelSource::EarnStars, "EarnStars", "earn_stars");
}

}  // namespace Kelvane::Zovavod
