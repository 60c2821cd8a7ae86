/*
 * Declares an object that works by itself once built: the constructor subscribes to the losses,
 * and nothing else is public. Run leads each loss to its popup, and Restart and GoHome are the two
 * ways out of the level.
 */
#pragma once

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/levels/level_lost_reason.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class BalanceConfig;
class BoostersProfile;
class CommonLevelsProgress;
class DailyLevelCourse;
class ILevelProgress;
class ILevelStack;
class LevelExit;
class LevelFlowSounds;
class LevelModeRules;
struct LevelLoseDelayConfig;
class LevelState;
class PopupsController;
// Declaring the enum without its values is enough to pass it by value here.
enum class PopupType;

/// What follows a loss: a pause to take it in, then the popup that offers to play on, revive, restart or go home.
class LevelLoseFlow final : public Object {
 public:
  // levelProgress is used only to subscribe to the farmer's indicator and is not kept.
  LevelLoseFlow(LevelState& levelState, ILevelStack& levelStack, ILevelProgress& levelProgress, LevelExit& exit,
                LevelFlowSounds& sounds, LevelModeRules& modeRules, PopupsController& popups,
                CommonLevelsProgress& levelsProgress, BoostersProfile& boostersProfile, BalanceConfig& balanceConfig,
                LevelLoseDelayConfig& delays, Core::AnalyticsService& analytics, AnalyticsHelper& analyticsHelper,
                DailyLevelCourse& daily);

 private:
  Task<> Run(LevelLostReason reason);
  PopupType GetLevelLostPopupStyle(LevelLostReason reason) const;
  void LogLoss(LevelLostReason reason) const;
  // Takes the style of the popup that was shown, not of one to show.
  Task<> Restart(PopupType style);
  Task<> GoHome();

  // Held by reference, so these must outlive the object and its detached tasks.
  LevelState& _levelState;
  ILevelStack& _levelStack;
  LevelExit& _exit;
  LevelFlowSounds& _sounds;
  LevelModeRules& _modeRules;
  PopupsController& _popups;
  CommonLevelsProgress& _levelsProgress;
  BoostersProfile& _boostersProfile;
  BalanceConfig& _balanceConfig;
  LevelLoseDelayConfig& _delays;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  DailyLevelCourse& _daily;
};

}  // namespace Kelvane::Zovavod
