/*
 * Decides from the signals of the stack, the timer, the movables and the boosters whether the
 * level is won or lost, and keeps its saved copy up to date. A reset runs StartLevel, which
 * restores the saved marks and opens play at the end of the frame. Arrivals then move from the
 * field to the stack, and a cleared stack with no animal on the field wins. Lose and Pause both go
 * through SaveProgress, which can itself find the level won.
 */
#include "game/core_game/rules/level_progress.hpp"

#include "core/saves/profile_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "game/core_game/rules/active_boosters.hpp"
#include "game/core_game/rules/field_repair.hpp"
#include "game/core_game/rules/level_object_helper.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/player_progress.hpp"

namespace Kelvane::Zovavod {

LevelProgress::LevelProgress(ILevelState& levelState, LevelStack& levelStack, LevelTimer& levelTimer,
                             IActiveBoosters& boosterActivator, LevelObjectHelper& levelObjectHelper,
                             CommonLevelsProgress& levelsProgress, PlayerProgress& playerProgress,
                             RuntimeManager& runtimeManager, Core::ProfileService& profileService)
    : _levelState(levelState),
      _levelStack(levelStack),
      _levelTimer(levelTimer),
      _levelsProgress(levelsProgress),
      _playerProgress(playerProgress) {
  _subscriptions += levelState.OnResetLevel().Subscribe([this](const auto& level) { StartLevel(level).Forget(); });
  _subscriptions += levelState.OnBeforeRevive().Subscribe([this](LevelLostReason reason) { OnBeforeRevive(reason); });
  _subscriptions += levelState.OnRevive().Subscribe([this](LevelLostReason reason) { Revive(reason); });
  // A play on leaves the timer stopped; the next move or booster starts it again through
  // StartTimer.
  _subscriptions += levelState.OnPlayOn().Subscribe([this] { _levelTimer.StopTimer(); });
  _subscriptions += levelStack.OnStackFilled().Subscribe([this] { Lose(LevelLostReason::StackFilled); });
  _subscriptions += levelStack.OnStackCleared().Subscribe([this] { OnStackCleared().Forget(); });
  _subscriptions += levelTimer.OnExpired().Subscribe([this] { Lose(LevelLostReason::TimerOut); });
  _subscriptions +=
      levelObjectHelper.OnAnyStateChanged().Subscribe([this](const auto& change) { OnElementStateChanged(change); });
  _subscriptions +=
      boosterActivator.BoosterActivated().Subscribe([this](BonusType booster) { OnBoosterActivated(booster); });
  // This signal comes before the profile's sections are saved, so they take in the fresh state of
  // the level.
  _subscriptions += profileService.OnFocusLostBeforeSectionsSave().Subscribe([this] { SaveProgress(); });
  _subscriptions += runtimeManager.AddPauseable(*this);
}

void LevelProgress::Describe(Type<LevelProgress>& type) { type.Bases<ILevelProgress, IDisposable>(); }

bool LevelProgress::HasAnimalsInPaddock() const {
  const auto isInPaddock = [](const auto& movable) { return IsAnimal(*movable) && NotOnRoad(movable->State()); };
  return _level && std::ranges::any_of(_level->Movables, isInPaddock);
}

// With AiHits at 3, the third hit loses. The count goes up first, so the save made by Lose
// includes this hit, and the loss goes out before the indicator's change.
void LevelProgress::FarmerHit() {
  ++_farmerHits;
  if (IsAiHitsFull()) Lose(LevelLostReason::FarmerIndicatorOut);
  _farmerIndicatorChanged.OnNext({_farmerHits, true});
}

void LevelProgress::WolfEatAnimal(std::shared_ptr<Movable> animal) {
  // Set before Lose, whose save stores it; StartLevel then finds it and loses a restored level
  // again.
  _eatenAnimal = std::move(animal);
  Lose(LevelLostReason::WolfAteAnimal);
}

void LevelProgress::AnimalsInStack(Movables animals) {
  // The test also does the work: it takes each accepted animal off the field and drops those the
  // stack already holds.
  std::erase_if(animals, [this](const auto& animal) { return !TakeOffField(animal); });
  if (animals.empty()) return;
  _levelStack.AddMovablesToStack(animals);
  _animalsEscaped.OnNext(animals);
}

void LevelProgress::SaveProgress() {
  // Goes first because what lands on this signal changes the field and the stack, and may stop the
  // level. The checks and copies below must see the result.
  _interrupting.OnNext();
  if (!_level || _levelState.IsLevelStopped().Value()) return;
  // What came down may have been the last pair, and a level with no animal left is won, not one to restore.
  if (_inProgress && IsFieldCleared() && _levelStack.IsCleared()) return Win();
  SavedLevel& saved = Saved();
  saved.OnFieldAnimals.clear();
  std::ranges::transform(_level->Movables, std::back_inserter(saved.OnFieldAnimals), &Movable::CopyForSave);
  saved.StackAnimals.clear();
  // Includes the animals still pending, so one on its way into the stack is not lost from the
  // save.
  std::ranges::transform(_levelStack.AnimalsWithPending(), std::back_inserter(saved.StackAnimals),
                         &Movable::CopyForSave);
  saved.AddedCell = _levelStack.AddedCell();
  saved.CurAIHits = _farmerHits;
  saved.EatenAnimal = _eatenAnimal;
  _levelTimer.Save(saved);
}

SavedLevel& LevelProgress::Saved() const { return _levelsProgress.GetSavedLevel(); }

Task<> LevelProgress::StartLevel(std::shared_ptr<LevelInfo> level) {
  SavedLevel& saved = Saved();
  // No level is held only at the first start, so a restored level keeps its shuffled mark and
  // later starts clear it.
  if (_level) saved.Shuffled = false;
  _level = level;
  const LevelTags tags = level->LevelTags();
  _farmerHits = tags.AI ? saved.CurAIHits : 0;
  _eatenAnimal = tags.Bloodsucker ? saved.EatenAnimal : nullptr;
  _levelTimer.Reset(level, saved);
  // Copied before the wait, during which the saved level may change.
  const bool usedLamp = saved.UsedLamp;

  // Keeps the losses below from being raised inside the reset notification itself.
  co_await Yield(FramePhase::EndOfFrame);
  _levelTimer.Present();
  if (tags.AI) {
    if (IsAiHitsFull()) Lose(LevelLostReason::FarmerIndicatorOut);
    _farmerIndicatorReset.OnNext({_farmerHits, false});
  }
  if (_eatenAnimal) Lose(LevelLostReason::WolfAteAnimal);
  if (usedLamp) _levelTimer.ProcessLamp();
  // Releases StartTimer and OnStackCleared, which hold back until the first start is done. It is
  // not cleared again.
  _inProgress = true;
}

void LevelProgress::OnElementStateChanged(const ElementStateChange& change) {
  const auto [movable, state] = change;
  if (state != ElementState::Idle && state != ElementState::Escaped) StartTimer().Forget();
  if (state == ElementState::Swiping) {
    // Stays at the type's maximum instead of overflowing.
    _playerProgress.AnimalsSwipesCount = SaturatingAdd(_playerProgress.AnimalsSwipesCount, 1);
  }
  if (state == ElementState::InStack && TakeOffField(movable)) {
    _levelStack.AddAnimalToStack(movable);
    _animalEscaped.OnNext(movable);
  }
}

Task<> LevelProgress::StartTimer() {
  co_await WaitUntil([this] { return _inProgress; });
  // Asked after the wait, since the level may have been stopped meanwhile.
  if (!_levelState.IsLevelStopped().Value()) _levelTimer.StartTimer();
}

bool LevelProgress::TakeOffField(const std::shared_ptr<Movable>& movable) {
  // Compares pointers, so only the very same movable counts as a duplicate, not another one like
  // it.
  if (std::ranges::count(_levelStack.Animals(), movable) > 0) {
    Log::Error("Trying to add duplicate animal to stack");
    return false;
  }
  std::erase(_level->Movables, movable);
  return true;
}

Task<> LevelProgress::OnStackCleared() {
  // A stack that clears during the start must not win a level that is still being restored.
  co_await PollUntil([this] { return _inProgress; });
  // Stopped, it has been won or lost meanwhile.
  if (_levelState.IsLevelStopped().Value() || !IsFieldCleared()) co_return;
  Win();
}

bool LevelProgress::IsFieldCleared() const {
  return std::ranges::none_of(_level->Movables, [](const auto& movable) { return IsAnimal(*movable); });
}

// Complete can also be called directly, and then the level is won without the signal that all
// animals escaped.
void LevelProgress::Win() {
  _allAnimalsEscaped.OnNext();
  Complete();
}

void LevelProgress::Complete() {
  _levelTimer.StopTimer();
  _levelState.OnLevelCompleted();
  _levelCompleted.OnNext({_level->LevelNumber, _level->LevelTags()});
}

// The save has to come before OnLevelLost, because SaveProgress writes nothing for a stopped
// level. Comparing the state before and after tells a win found by that save from a level that was
// stopped already; only the win cancels the loss.
void LevelProgress::Lose(LevelLostReason reason) {
  const bool wasStopped = _levelState.IsLevelStopped().Value();
  SaveProgress();
  // The save has found the level won: its last pair came down just before.
  if (!wasStopped && _levelState.IsLevelStopped().Value()) return;
  _levelState.OnLevelLost(reason);
  _levelLost.OnNext(reason);
}

void LevelProgress::OnBoosterActivated(BonusType booster) {
  if (booster == BonusType::AdditionalCell) _levelStack.AddPlace();
  if (booster == BonusType::NightLamp) _levelTimer.ProcessLamp();
  if (booster == BonusType::TimerClock) _levelTimer.ActivateClockBooster();
  // Only noted here; OnBeforeRevive reads it to decide whether the field needs repair.
  if (booster == BonusType::Shuffle) Saved().Shuffled = true;
  _playerProgress.BoostersUsedCount = SaturatingAdd(_playerProgress.BoostersUsedCount, 1);
  StartTimer().Forget();
}

void LevelProgress::OnBeforeRevive(LevelLostReason reason) {
  constexpr int AnimalsInStackAfterRevive = 2;
  if (reason == LevelLostReason::StackFilled) {
    // Put back on the field before the repair below, so a shuffled level is repaired with these
    // animals included.
    std::ranges::move(_levelStack.TakeBack(AnimalsInStackAfterRevive), std::back_inserter(_level->Movables));
  }
  if (Saved().Shuffled) ProcessLevelToShuffledState(_level->Movables, _levelStack);
}

void LevelProgress::Revive(LevelLostReason reason) {
  _levelTimer.Revive(reason);
  _eatenAnimal = nullptr;
  if (reason == LevelLostReason::FarmerIndicatorOut) {
    // Rounds down: 3 hits become 1 and 5 become 2, so the player gets room for more bumps but not
    // a clean count.
    _farmerHits /= 2;
    _farmerIndicatorReset.OnNext({_farmerHits, true});
  }
  // Runs the win check without waiting for the stack's signal: a revived level with no animal on
  // the field would get no further arrival to trigger it.
  OnStackCleared().Forget();
}

}  // namespace Kelvane::Zovavod
