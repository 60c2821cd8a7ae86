#pragma once

#include <memory>

#include "engine/async/task.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/level_lost_reason.hpp"

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class CommonLevelsProgress;
class GameState;
class LevelModeRules;
class LevelStack;
struct Prop;
struct TokenArgs;

/// What the mode that is being played has: each kind and variant of element, with its footprint and skins.
class IElementCatalog {
 public:
  virtual ~IElementCatalog() = default;

  /// Any element may be asked about, once the mode's look has loaded.
  virtual bool Has(const Prop& element) const = 0;
};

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

/// Holds the current level and whether it is running. LevelOpening, LevelWinFlow and LevelLoseFlow take it through its
/// life, with the popups, sounds and reports that go with each step.
class LevelState final : public Object, public ILevelState {
 public:
  LevelState(TokenArgs& args, GameState& gameState, LevelStack& levelStack, CommonLevelsProgress& levelsProgress,
             LevelModeRules& levelCounters, AnalyticsHelper& analyticsHelper, IElementCatalog& elements);
  static void Describe(Type<LevelState>& type);

  Observable<std::shared_ptr<LevelInfo>> OnResetLevel() const override { return _onResetLevel; }
  Observable<> OnGameReady() const override { return _onGameReady; }
  Observable<LevelLostReason> OnBeforeRevive() const override { return _onBeforeRevive; }
  Observable<LevelLostReason> OnRevive() const override { return _onRevive; }
  Observable<> OnPlayOn() const override { return _onPlayOn; }
  Observable<> OnWinScreenBlurShow() const override { return _onWinScreenBlurShow; }
  Observable<> OnNextLevelTransition() const override { return _onNextLevelTransition; }
  /// An ending has begun.
  Observable<LevelLostReason> OnLost() const { return _onLost; }
  Observable<> OnWon() const { return _onWon; }

  const std::shared_ptr<LevelInfo>& CurrentLevel() const override { return _level; }
  ReadOnlyReactiveProperty<bool> IsLevelStopped() const override { return _isLevelStopped; }
  LevelLostReason LostReason() const override { return _lostReason; }
  bool IsGameLooping() const override;
  bool RestoredLevel() const override { return _restoredLevel; }
  bool AddedCellAvailable() const override;

  /// The level stays as it was when its document cannot be read.
  Task<> ResetLevel(bool test) override;
  void RestartLevel() override;
  void OnLevelLost(LevelLostReason reason) override;
  void OnLevelCompleted() override;

  void PlayOn();
  void Revive();
  void ShowWinScreen() { _onWinScreenBlurShow.OnNext(); }
  void LeaveWinScreen() { _onNextLevelTransition.OnNext(); }

 private:
  /// Null, and an error in the log, for a level that cannot be read or played.
  Task<std::shared_ptr<LevelInfo>> GetLevelInfo();
  Task<std::shared_ptr<LevelInfo>> ReadLevel();
  void Restore(LevelInfo& level);
  void Run();

  TokenArgs& _args;
  GameState& _gameState;
  LevelStack& _levelStack;
  CommonLevelsProgress& _levelsProgress;
  LevelModeRules& _levelCounters;
  AnalyticsHelper& _analyticsHelper;
  IElementCatalog& _elements;

  std::shared_ptr<LevelInfo> _level;
  bool _restoredLevel = false;
  ReactiveProperty<bool> _isLevelStopped;
  LevelLostReason _lostReason = LevelLostReason::None;
  Disposable _lostHold;

  Subject<std::shared_ptr<LevelInfo>> _onResetLevel;
  Subject<> _onGameReady;
  Subject<LevelLostReason> _onBeforeRevive;
  Subject<LevelLostReason> _onRevive;
  Subject<> _onPlayOn;
  Subject<> _onWinScreenBlurShow;
  Subject<> _onNextLevelTransition;
  Subject<LevelLostReason> _onLost;
  Subject<> _onWon;
};

}  // namespace Kelvane::Zovavod
