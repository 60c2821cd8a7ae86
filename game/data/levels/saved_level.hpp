#pragma once

#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

/// An unfinished level, as it is kept between runs.
struct SavedLevel {
  bool RevivedCurrentLevel = false;
  /// Copies that stand at the centres of their footprints.
  Movables OnFieldAnimals;
  Movables StackAnimals;
  std::shared_ptr<Movable> EatenAnimal;
  bool AddedCell = false;
  bool UsedLamp = false;
  /// The clock booster was used.
  bool ShownClock = false;
  bool ClockTutorialTriggered = false;
  /// Seconds left; -1 when none are saved.
  int CurTimerValue = -1;
  int CurAIHits = 0;
  bool Shuffled = false;

  bool HasLevel() const { return !OnFieldAnimals.empty() || !StackAnimals.empty(); }
  /// Forgets all but the revive.
  void ClearSavedLevel() { *this = {.RevivedCurrentLevel = RevivedCurrentLevel}; }
};

}  // namespace Kelvane::Zovavod
