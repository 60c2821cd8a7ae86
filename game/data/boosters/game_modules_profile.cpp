/*
 * Describes the saved list of unlocked booster modules and their attempts, and announces new
 * unlocks.
 */
#include "game/data/boosters/game_modules_profile.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<GameModuleType>& values) {
  values.Add(GameModuleType::NONE, "NONE");
  values.Add(GameModuleType::BoosterHint, "BoosterHint");
  values.Add(GameModuleType::BoosterShuffle, "BoosterShuffle");
  values.Add(GameModuleType::BoosterLamp, "BoosterLamp");
  values.Add(GameModuleType::BoosterClock, "BoosterClock");
}

void GameModulesProfile::Describe(Type<GameModulesProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("UnlockedModules", &GameModulesProfile::UnlockedModules);
  type.Field("Attempts", &GameModulesProfile::Attempts).Range(0, Core::MostSavedCount);
}

// The check keeps the list free of duplicates. The module is stored before OnNext, so a subscriber
// that asks IsModuleUnlocked during the notice already gets true.
void GameModulesProfile::UnlockModule(GameModuleType module) {
  if (IsModuleUnlocked(module)) return;
  UnlockedModules.push_back(module);
  _moduleUnlocked.OnNext(module);
}

}  // namespace Kelvane::Zovavod
