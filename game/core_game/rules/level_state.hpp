#pragma once

#include <memory>

#include "engine/async/task.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "game/core_game/model/level_info.hpp"
#include "game/core_game/rules/level_lost_reason.hpp"

namespace Kelvane::Zovavod {

/// The flow of the level in the core-game scene. The field, the HUD and the tutorials follow its events.
class ILevelState {
 public:
  virtual ~ILevelState() = default;

  /// A level has been loaded, and is to be built.
  virtual Observable<std::shared_ptr<LevelInfo>> OnResetLevel() const = 0;
  /// It has been built, and may start to move.
  virtual Observable<> OnGameReady() const = 0;
  /// The saved level still holds the moment of the loss.
  virtual Observable<LevelLostReason> OnBeforeRevive() const = 0;
  virtual Observable<LevelLostReason> OnRevive() const = 0;
  virtual Observable<> OnPlayOn() const = 0;
  virtual Observable<> OnWinScreenBlurShow() const = 0;
  virtual Observable<> OnNextLevelTransition() const = 0;

  /// Null until the first reset.
  virtual const std::shared_ptr<LevelInfo>& CurrentLevel() const = 0;
  /// From a win or a loss until the level is revived or played on.
  virtual ReadOnlyReactiveProperty<bool> IsLevelStopped() const = 0;
  /// Why it is stopped: None for a win.
  virtual LevelLostReason LostReason() const = 0;
  /// No popup, campaign, claim or ending holds the level.
  virtual bool IsGameLooping() const = 0;
  /// The level goes on from a save.
  virtual bool RestoredLevel() const = 0;
  virtual bool AddedCellAvailable() const = 0;

  int LevelInfoNumber() const { return CurrentLevel()->LevelNumber; }
  bool IsRepeating() const { return CurrentLevel()->IsRepeat; }

  /// Loads the current level anew. With `test` the attempts are forgotten, and so is a previewed document.
  virtual Task<> ResetLevel(bool test) = 0;
  /// The bookkeeping of a restart: drops the saved level and counts the attempt.
  virtual void RestartLevel() = 0;
  /// These start an ending, unless the level is stopped already.
  virtual void OnLevelLost(LevelLostReason reason) = 0;
  virtual void OnLevelCompleted() = 0;
};

}  // namespace Kelvane::Zovavod
