/*
 * Merges the state changes of many movables into one stream, pairing each state with the movable
 * it came from.
 */
#include "game/core_game/rules/level_object_helper.hpp"

namespace Kelvane::Zovavod {

void LevelObjectHelper::SetInteractableElements(const Movables& movables) {
  _subscriptions.Clear();
  for (const auto& movable : movables) {
    // The captured pointer keeps the movable alive while it is followed.
    _subscriptions += movable->ElementState.Changes().Subscribe(
        [this, movable](ElementState state) { _onAnyStateChanged.OnNext({movable, state}); });
  }
}

}  // namespace Kelvane::Zovavod
