#pragma once

#include "core/common/binding_ids.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/describe/injection.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class BlurController;
class ProgressChestProcessor;
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class BoostersProfile;
class CommonLevelsProgress;
class DailyLevelCourse;
class GameState;
class LevelExit;
class LevelFlowSounds;
class LevelModeRules;
class LevelState;
class PopupsController;
class TovrikServiceWrapper;
class ZovavodPassAccrual;

/// What follows a win: the rewards at once, then the popup, and from there the way to the next level. A daily level
/// passes its day at once and leads back to the calendar.
class LevelWinFlow final : public Object {
 public:
  LevelWinFlow(LevelState& levelState, GameState& gameState, LevelExit& exit, LevelFlowSounds& sounds,
               PopupsController& popups, CommonLevelsProgress& levelsProgress, LevelModeRules& modeRules,
               BoostersProfile& boostersProfile, TovrikServiceWrapper& campaigns, Core::BlurController& blur,
               Core::VibrationService& vibration, Core::AnalyticsService& analytics, AnalyticsHelper& analyticsHelper,
               ZovavodPassAccrual& passAccrual,
               Named<Core::ProgressChestProcessor, Core::Ids::ProgressChestId> progressChest, DailyLevelCourse& daily);

 private:
  Task<> Run();
  Task<> Continue();

  LevelState& _levelState;
  GameState& _gameState;
  LevelExit& _exit;
  LevelFlowSounds& _sounds;
  PopupsController& _popups;
  CommonLevelsProgress& _levelsProgress;
  LevelModeRules& _modeRules;
  BoostersProfile& _boostersProfile;
  TovrikServiceWrapper& _campaigns;
  Core::BlurController& _blur;
  Core::VibrationService& _vibration;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  ZovavodPassAccrual& _passAccrual;
  Core::ProgressChestProcessor& _progressChest;
  DailyLevelCourse& _daily;
};

}  // namespace Kelvane::Zovavod
