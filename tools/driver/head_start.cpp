#include "tools/driver/head_start.hpp"

#include "core/levels/level_progress_service.hpp"
#include "core/profile/common_profile.hpp"
#include "game/core_game/boosters/boosters_config.hpp"
#include "game/core_game/boosters/game_modules_profile.hpp"
#include "game/core_game/model/player_progress.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

HeadStart::HeadStart(int level, Core::CommonProfile& profile, PlayerProgress& playerProgress,
                     GameModulesProfile& modules, BoostersConfig& boosters, Core::LevelProgressService& levels)
    : _profile(profile), _playerProgress(playerProgress), _modules(modules), _boosters(boosters), _levels(levels) {
  Apply(level).Forget();
}

Task<> HeadStart::Apply(int level) {
  // By then the sections have been loaded, and the lengths of the tracks are known.
  co_await _levels.GetLevelData();
  Core::LevelsInfo& common = _profile.LevelsInfo->at(Core::DefaultLevelsName::Common);
  common.PassedLevels.Set(std::clamp(level - 1, 0, common.LevelsCount));
  _profile.LevelsInfo->at(Core::DefaultLevelsName::Repeat)
      .PassedLevels.Set(std::max(0, level - 1 - common.LevelsCount));
  _playerProgress.ClearSavedLevel();
  UnlockBoosters(level);
}

void HeadStart::UnlockBoosters(int level) {
  constexpr int FirstTimerLevel = 20;
  constexpr int SecondTimerLevel = 35;
  if (level > _boosters.HintShowLevel) _modules.UnlockModule(GameModuleType::BoosterHint);
  if (level > _boosters.ShuffleShowLevel) _modules.UnlockModule(GameModuleType::BoosterShuffle);
  if (level > FirstTimerLevel) {
    _modules.UnlockModule(GameModuleType::BoosterLamp);
    _modules.Attempts[GameModuleType::BoosterClock] = 1;
  }
  if (level > SecondTimerLevel) _modules.UnlockModule(GameModuleType::BoosterClock);
}

}  // namespace Kelvane::Tools
