/*
 * Keeps borrowed pointers to what can be paused and passes each change of the paused state on to
 * them, once per change.
 */
#include "game/core_game/rules/runtime_manager.hpp"

namespace Kelvane::Zovavod {

Disposable RuntimeManager::AddPauseable(IPauseable& pauseable) {
  _pauseables.push_back(&pauseable);
  return Disposable([this, &pauseable] { _pauseables.erase(std::ranges::find(_pauseables, &pauseable)); });
}

void RuntimeManager::Pause() {
  if (std::exchange(_isGamePaused, true)) return;
  Tell({_pauseables.rbegin(), _pauseables.rend()}, &IPauseable::Pause);
}

void RuntimeManager::Resume() {
  if (!std::exchange(_isGamePaused, false)) return;
  Tell(_pauseables, &IPauseable::Resume);
}

// Takes the list by value, so a receiver may add to or remove from the member list during the
// walk.
void RuntimeManager::Tell(std::vector<IPauseable*> pauseables, void (IPauseable::*message)()) {
  for (IPauseable* pauseable : pauseables) {
    // Pausing one can remove others: a hint that is cut short despawns its animals.
    if (std::ranges::count(_pauseables, pauseable) > 0) (pauseable->*message)();
  }
}

}  // namespace Kelvane::Zovavod
