#pragma once

#include "engine/reactive/subject.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

struct ElementStateChange {
  std::shared_ptr<Movable> Element;
  ElementState State;
};

/// The level's one source of state changes of all its movables.
class LevelObjectHelper {
 public:
  Observable<ElementStateChange> OnAnyStateChanged() const { return _onAnyStateChanged; }

  /// Follows these from now on, and no others.
  void SetInteractableElements(const Movables& movables);

 private:
  Subject<ElementStateChange> _onAnyStateChanged;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
