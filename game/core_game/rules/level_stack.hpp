#pragma once

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class CommonLevelsProgress;
class PlayerProgress;

struct StackArrival {
  std::shared_ptr<Movable> Added;
  /// The entry that it merges with, or null.
  std::shared_ptr<Movable> Match;
};

/// The stack, for those who show it or ask about it.
class ILevelStack {
 public:
  virtual ~ILevelStack() = default;

  virtual Observable<StackArrival> OnAnimalAdded() const = 0;
  /// Follows OnAnimalAdded when there is a match.
  virtual Observable<StackArrival> OnAnimalMerged() const = 0;
  virtual Observable<> OnStackFilled() const = 0;
  /// An arrival left no animal waiting for its partner.
  virtual Observable<> OnStackCleared() const = 0;
  virtual Observable<> OnReset() const = 0;
  virtual Observable<> OnPlaceAdded() const = 0;
  /// An entry was taken out without a merge.
  virtual Observable<std::shared_ptr<Movable>> OnRemoveQuiet() const = 0;

  /// The entries, carts included, in the order they came.
  virtual const Movables& Animals() const = 0;
  virtual int PlacesAmount() const = 0;
  /// The sixth place has been added in this level.
  virtual bool AddedCell() const = 0;
  /// The player has come far enough to be offered the sixth place.
  virtual bool AddedCellAvailable() const = 0;

  /// Counts what the hint brought too, which cannot lose the level.
  bool IsFilled() const { return std::ssize(Animals()) >= PlacesAmount(); }
  bool CheckIfCanMerge(const Movable& movable) const;
};

/// Where movables go when they have left the field. Two equal animals merge and leave; carts stay for good.
class LevelStack final : public Object, public ILevelStack {
 public:
  static constexpr int StartPlacesAmount = 5;

  LevelStack(CommonLevelsProgress& levelsProgress, PlayerProgress& playerProgress, BalanceConfig& balanceConfig);
  static void Describe(Type<LevelStack>& type);

  Observable<StackArrival> OnAnimalAdded() const override { return _onAnimalAdded; }
  Observable<StackArrival> OnAnimalMerged() const override { return _onAnimalMerged; }
  Observable<> OnStackFilled() const override { return _onStackFilled; }
  Observable<> OnStackCleared() const override { return _onStackCleared; }
  Observable<> OnReset() const override { return _onReset; }
  Observable<> OnPlaceAdded() const override { return _onPlaceAdded; }
  Observable<std::shared_ptr<Movable>> OnRemoveQuiet() const override { return _onRemoveQuiet; }

  const Movables& Animals() const override { return _animalsInStack; }
  int PlacesAmount() const override { return StartPlacesAmount + (_addedCell ? 1 : 0); }
  bool AddedCell() const override { return _addedCell; }
  bool AddedCellAvailable() const override;
  /// The entries, then the arrivals that wait for room.
  Movables AnimalsWithPending() const;
  /// No animal in it or on its way to it waits for a partner.
  bool IsCleared() const;

  /// Empties it for a level. The entries of a restored level arrive again a frame later.
  void Reset(Movables restored, bool addedCell);
  void AddAnimalToStack(const std::shared_ptr<Movable>& movable) { Add(movable, false); }
  /// What the hint brought: the partner of an entry, or a pair that merges with itself.
  void AddMovablesToStack(const Movables& movables);
  /// At most once in a level.
  void AddPlace();
  void AddPendingAnimalsIfNeeded();
  void RemoveQuiet(std::shared_ptr<Movable> movable);
  /// For a revive: takes out all that came after the first `kept` entries, except hinted ones, and gives them.
  Movables TakeBack(int kept);

 private:
  void Add(std::shared_ptr<Movable> movable, bool mergeRequiresState);
  void CheckStackFill();
  Task<> AddPendingNextFrame();

  CommonLevelsProgress& _levelsProgress;
  PlayerProgress& _playerProgress;
  BalanceConfig& _balanceConfig;

  Movables _animalsInStack;
  Movables _pendingAnimals;
  bool _filled = false;
  bool _addedCell = false;

  Subject<StackArrival> _onAnimalAdded;
  Subject<StackArrival> _onAnimalMerged;
  Subject<> _onStackFilled;
  Subject<> _onStackCleared;
  Subject<> _onReset;
  Subject<> _onPlaceAdded;
  Subject<std::shared_ptr<Movable>> _onRemoveQuiet;
};

}  // namespace Kelvane::Zovavod
