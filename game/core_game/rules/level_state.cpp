/*
 * Loads, runs, ends and resumes a level. ResetLevel reads and validates the document, lays a sound
 * save over it, fills the stack and then tells the listeners to build. _isLevelStopped lets only
 * the first ending through until Run clears it. A loss also takes a hold on the game state, which
 * PlayOn, Revive or the next reset lets go.
 */
#include "game/core_game/rules/level_state.hpp"

#include "engine/base/log.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/core_game/rules/game_state.hpp"
#include "game/core_game/rules/level_mode_rules.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/saved_level.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {
namespace {

// Turns the validator's exception into an answer; on false, Restore drops the save and the level
// starts from its own document.
bool IsSound(const SavedLevel& saved, const LevelInfo& level) {
  try {
    ValidateSavedLevel(saved, level);
    return true;
  } catch (const InvalidLevelError& fault) {
    Log::Error(fmt::format("The saved level makes no sense, so it starts afresh: {}", fault.what()));
    return false;
  }
}

}  // namespace

LevelState::LevelState(TokenArgs& args, GameState& gameState, LevelStack& levelStack,
                       CommonLevelsProgress& levelsProgress, LevelModeRules& levelCounters,
                       AnalyticsHelper& analyticsHelper, IElementCatalog& elements)
    : _args(args),
      _gameState(gameState),
      _levelStack(levelStack),
      _levelsProgress(levelsProgress),
      _levelCounters(levelCounters),
      _analyticsHelper(analyticsHelper),
      _elements(elements) {}

void LevelState::Describe(Type<LevelState>& type) { type.Bases<ILevelState>(); }

bool LevelState::IsGameLooping() const { return _gameState.IsGameLooping(); }

bool LevelState::AddedCellAvailable() const { return _levelStack.AddedCellAvailable(); }

Task<> LevelState::ResetLevel(bool test) {
  if (test) {
    _levelCounters.ResetLevelAttempts();
    _args.Json.clear();
  }
  const std::shared_ptr<LevelInfo> level = co_await GetLevelInfo();
  // Nothing of the current level has been touched yet, so a failed read leaves it playable, though
  // a test reset has already cleared the attempts and the previewed document.
  if (!level) co_return;
  Restore(*level);
  _level = level;
  if (!_levelsProgress.IsDailyLevel()) _analyticsHelper.LogUserProperties(level->LevelNumber);
  // Comes after Restore, which puts the saved stack into the level and clears a save that is not
  // to be used.
  _levelStack.Reset(level->StackAnimals, _levelsProgress.GetSavedLevel().AddedCell);
  Run();
  _onResetLevel.OnNext(level);
  // A hold from an earlier loss lasts until the OnResetLevel listeners have been called.
  _lostHold.Dispose();
  _onGameReady.OnNext();
}

void LevelState::RestartLevel() {
  // Stopped, so that nothing saves the level again while its scene goes.
  _isLevelStopped.Set(true);
  _levelsProgress.GetSavedLevel().ClearSavedLevel();
  _levelCounters.Fail();
  _levelCounters.Restart();
}

void LevelState::OnLevelLost(LevelLostReason reason) {
  if (_isLevelStopped.Value()) return;
  // Set before the flag, so whoever reacts to the stop can already read the reason.
  _lostReason = reason;
  _isLevelStopped.Set(true);
  _lostHold = _gameState.Hold();
  _onLost.OnNext(reason);
}

void LevelState::OnLevelCompleted() {
  if (_isLevelStopped.Value()) return;
  _isLevelStopped.Set(true);
  _onWon.OnNext();
}

void LevelState::PlayOn() {
  // The arrivals that waited can lose the level again, which then holds it anew.
  const Disposable hold = std::move(_lostHold);
  // Must come before the queue moves: while the level counts as stopped, OnLevelLost would ignore
  // a new loss.
  Run();
  _levelCounters.Fail();
  _onPlayOn.OnNext();
  // Clears the stack's filled flag, without which the next call would let nothing in.
  _levelStack.AddPlace();
  _levelStack.AddPendingAnimalsIfNeeded();
}

void LevelState::Revive() {
  const Disposable hold = std::move(_lostHold);
  // Kept aside because Run sets the reason back to None.
  const LevelLostReason reason = _lostReason;
  Run();
  _levelCounters.Fail();
  _onBeforeRevive.OnNext(reason);

  // The start places stay the shuffled ones, so the next revive must repair the field too.
  SavedLevel& saved = _levelsProgress.GetSavedLevel();
  // The right side is built before the assignment, so Shuffled is still the old value; every field
  // not named here returns to its default.
  saved = {.RevivedCurrentLevel = true, .Shuffled = saved.Shuffled};
  _onRevive.OnNext(reason);
}

Task<std::shared_ptr<LevelInfo>> LevelState::GetLevelInfo() {
  try {
    const std::shared_ptr<LevelInfo> level = co_await ReadLevel();
    // Thrown so that a missing document ends in the same log line and null as one that fails to
    // parse.
    if (!level) throw Error("There is no document");
    ValidateLevel(*level, [this](const Prop& element) { return _elements.Has(element); });
    co_return level;
  } catch (const Error& failure) {
    Log::Error(fmt::format("The level cannot be read: {}", failure.what()));
    co_return nullptr;
  }
}

Task<std::shared_ptr<LevelInfo>> LevelState::ReadLevel() {
  // A previewed document goes before every other source; after it a daily level goes before an
  // event level.
  if (!_args.Json.empty())
    return FromResult(std::make_shared<LevelInfo>(FromJson<LevelInfo>(_args.Json, JsonMode::Level)));
  _levelsProgress.ClearCache();
  if (_levelsProgress.IsDailyLevel()) return _levelsProgress.GetDailyLevelInfo();
  if (_levelsProgress.IsEventLevel()) return _levelsProgress.GetEventLevelInfo(_levelsProgress.CurrentEvent());
  return _levelsProgress.GetLevelInfo();
}

void LevelState::Restore(LevelInfo& level) {
  SavedLevel& saved = _levelsProgress.GetSavedLevel();
  // The save is checked against the level as read, before its movables are replaced. A previewed
  // document never takes a save, and the save is then cleared.
  _restoredLevel = saved.HasLevel() && _args.Json.empty() && IsSound(saved, level);
  if (!_restoredLevel) return saved.ClearSavedLevel();
  // Copies, since play must not move what the section would write if it were saved as it stands.
  level.Movables.clear();
  std::ranges::transform(saved.OnFieldAnimals, std::back_inserter(level.Movables), &Movable::CopyForSave);
  std::ranges::transform(saved.StackAnimals, std::back_inserter(level.StackAnimals), &Movable::CopyForSave);
}

void LevelState::Run() {
  // The reason goes first, so listeners to the flag do not see a running level with an old loss.
  _lostReason = LevelLostReason::None;
  _isLevelStopped.Set(false);
}

}  // namespace Kelvane::Zovavod
