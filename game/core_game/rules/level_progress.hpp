#pragma once

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class ProfileService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IActiveBoosters;
class CommonLevelsProgress;
class ILevelState;
class LevelObjectHelper;
class LevelStack;
class LevelTimer;
class PlayerProgress;
struct ElementStateChange;
struct SavedLevel;

struct FarmerHits {
  int Count = 0;
  /// False for the count that a level starts with.
  bool Animated = false;
};

struct CompletedLevel {
  int LevelNumber = 0;
  LevelTags Tags;
};

/// How a level stands. Its countdown is the LevelTimer's.
class ILevelProgress {
 public:
  virtual ~ILevelProgress() = default;

  /// An animal or a cart has walked into the stack.
  virtual Observable<std::shared_ptr<Movable>> OnAnimalEscaped() const = 0;
  /// The hint has brought animals to the stack.
  virtual Observable<Movables> OnAnimalsEscaped() const = 0;
  virtual Observable<> OnAllAnimalsEscaped() const = 0;
  virtual Observable<CompletedLevel> OnLevelCompleted() const = 0;
  virtual Observable<LevelLostReason> OnLevelLost() const = 0;
  /// By a bump.
  virtual Observable<FarmerHits> OnFarmerIndicatorValueChanged() const = 0;
  /// By the start of a level, or a revive.
  virtual Observable<FarmerHits> OnFarmerIndicatorValueReset() const = 0;

  virtual bool IsAiHitsFull() const = 0;
  virtual bool HasAnimalsInPaddock() const = 0;

  virtual void FarmerHit() = 0;
  virtual void WolfEatAnimal(std::shared_ptr<Movable> animal) = 0;
};

/// The rules of one level: hands arrivals to the stack, decides that the level is won or lost, repairs it for a
/// revive, and saves it whenever it is interrupted.
class LevelProgress final : public Object, public ILevelProgress, public IPauseable, public IDisposable {
 public:
  LevelProgress(ILevelState& levelState, LevelStack& levelStack, LevelTimer& levelTimer,
                IActiveBoosters& boosterActivator, LevelObjectHelper& levelObjectHelper,
                CommonLevelsProgress& levelsProgress, PlayerProgress& playerProgress, RuntimeManager& runtimeManager,
                Core::ProfileService& profileService);
  static void Describe(Type<LevelProgress>& type);

  Observable<std::shared_ptr<Movable>> OnAnimalEscaped() const override { return _animalEscaped; }
  Observable<Movables> OnAnimalsEscaped() const override { return _animalsEscaped; }
  Observable<> OnAllAnimalsEscaped() const override { return _allAnimalsEscaped; }
  Observable<CompletedLevel> OnLevelCompleted() const override { return _levelCompleted; }
  Observable<LevelLostReason> OnLevelLost() const override { return _levelLost; }
  Observable<FarmerHits> OnFarmerIndicatorValueChanged() const override { return _farmerIndicatorChanged; }
  Observable<FarmerHits> OnFarmerIndicatorValueReset() const override { return _farmerIndicatorReset; }
  /// The level is about to be saved, so whatever is in the air must come down now.
  Observable<> OnInterrupting() const { return _interrupting; }

  bool IsAiHitsFull() const override { return _farmerHits >= _level->AiHits; }
  bool HasAnimalsInPaddock() const override;

  void FarmerHit() override;
  void WolfEatAnimal(std::shared_ptr<Movable> animal) override;
  /// Takes the animals that the hint has carried off.
  void AnimalsInStack(Movables animals);
  void SaveProgress();
  /// Wins the level as it stands.
  void Complete();

  void Pause() override { SaveProgress(); }
  void Resume() override {}
  void Dispose() override { _subscriptions.Dispose(); }

 private:
  SavedLevel& Saved() const;
  Task<> StartLevel(std::shared_ptr<LevelInfo> level);
  void OnElementStateChanged(const ElementStateChange& change);
  Task<> StartTimer();
  /// False for one that the stack already holds.
  bool TakeOffField(const std::shared_ptr<Movable>& movable);
  Task<> OnStackCleared();
  /// No animal is left on the field.
  bool IsFieldCleared() const;
  void Win();
  void Lose(LevelLostReason reason);
  void OnBoosterActivated(BonusType booster);
  void OnBeforeRevive(LevelLostReason reason);
  void Revive(LevelLostReason reason);

  ILevelState& _levelState;
  LevelStack& _levelStack;
  LevelTimer& _levelTimer;
  CommonLevelsProgress& _levelsProgress;
  PlayerProgress& _playerProgress;

  std::shared_ptr<LevelInfo> _level;
  /// From the end of the first level's start.
  bool _inProgress = false;
  int _farmerHits = 0;
  std::shared_ptr<Movable> _eatenAnimal;

  Subject<std::shared_ptr<Movable>> _animalEscaped;
  Subject<Movables> _animalsEscaped;
  Subject<> _allAnimalsEscaped;
  Subject<CompletedLevel> _levelCompleted;
  Subject<LevelLostReason> _levelLost;
  Subject<FarmerHits> _farmerIndicatorChanged;
  Subject<FarmerHits> _farmerIndicatorReset;
  Subject<> _interrupting;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
