/*
 * Times waits in play time by adding up frame deltas.
 */
#include "game/core_game/rules/game_timer_manager.hpp"

#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "game/core_game/rules/runtime_manager.hpp"

namespace Kelvane::Zovavod {

void GameTimerManager::Describe(Type<GameTimerManager>& type) { type.Bases<IGameTimerManager>(); }

Task<> GameTimerManager::GetTimer(float time, CancellationToken token) {
  const auto hasElapsed = [this, time, elapsed = 0.f]() mutable {
    // A paused poll adds nothing. With deltas of 0.5, a time of 2 takes four unpaused polls,
    // however many paused ones fall between.
    if (_runtimeManager.IsGamePaused()) return false;
    elapsed += Time::Delta();
    return elapsed >= time;
  };
  return PollUntil(hasElapsed, token);
}

}  // namespace Kelvane::Zovavod
