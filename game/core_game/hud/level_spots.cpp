/*
 * Builds the parameters that go with a campaign spot. Both public sets start from the same mode
 * and booster flags; the one for an opened level adds its numbers, and the one for going home adds
 * the level's number and the type of the next.
 */
#include "game/core_game/hud/level_spots.hpp"

#include "game/analytics/analytics_helper.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

Core::SpotParameters LevelSpots::Common() const {
  return {{"mode", _analyticsHelper.GetLevelMode()},
          {"hintAvailable", _modules.IsModuleUnlocked(GameModuleType::BoosterHint)},
          {"shuffleAvailable", _modules.IsModuleUnlocked(GameModuleType::BoosterShuffle)},
          {"lampAvailable", _modules.IsModuleUnlocked(GameModuleType::BoosterLamp)},
          {"timerAvailable", _modules.IsModuleUnlocked(GameModuleType::BoosterClock)}};
}

Core::SpotParameters LevelSpots::OnLevelOpened() const {
  Core::SpotParameters parameters = Common();
  // Added after the common ones, so a number with the same name would replace a common value.
  for (const auto& [name, number] : _levelsProgress.GetLevelsNumberParams(/*isRealLevelNumber=*/true))
    parameters[name] = number;
  return parameters;
}

Task<Core::SpotParameters> LevelSpots::OnGoingHome() const {
  Core::SpotParameters parameters = Common();
  // Read before the wait below, so it is the number of the level being left even if the progress
  // moves on meanwhile.
  parameters["levelNumber"] = _levelsProgress.CurrentLevelNumber();
  const LevelType nextLevelType = co_await _levelsProgress.GetLevelType(/*isNextLevel=*/true);
  parameters["nextLevelType"] = NameOf(nextLevelType);
  co_return parameters;
}

// PauseFlow::GoHome hands this name to the level exit together with the parameters from
// OnGoingHome.
const char* LevelSpots::HomeSpot() const {
  return _levelsProgress.IsSpaceLeague() ? "pauseMainScreenOpenedSpace" : "pauseMainScreenOpened";
}

}  // namespace Kelvane::Zovavod
