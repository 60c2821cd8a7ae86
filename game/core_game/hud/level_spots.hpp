#pragma once

#include "core/marketing/spot_parameters.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class CommonLevelsProgress;
class GameModulesProfile;

/// What the HUD tells the campaign spots about the level and the player's boosters.
class LevelSpots final : public Object {
 public:
  LevelSpots(AnalyticsHelper& analyticsHelper, GameModulesProfile& modules, CommonLevelsProgress& levelsProgress)
      : _analyticsHelper(analyticsHelper), _modules(modules), _levelsProgress(levelsProgress) {}

  Core::SpotParameters OnLevelOpened() const;
  Task<Core::SpotParameters> OnGoingHome() const;
  const char* HomeSpot() const;

 private:
  Core::SpotParameters Common() const;

  AnalyticsHelper& _analyticsHelper;
  GameModulesProfile& _modules;
  CommonLevelsProgress& _levelsProgress;
};

}  // namespace Kelvane::Zovavod
