#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

class RuntimeManager;

class IGameTimerManager {
 public:
  virtual ~IGameTimerManager() = default;

  /// Waits for so many seconds of play: paused time does not count. The token cancels it.
  virtual Task<> GetTimer(float time, CancellationToken token = {}) = 0;
};

class GameTimerManager final : public IGameTimerManager {
 public:
  explicit GameTimerManager(RuntimeManager& runtimeManager) : _runtimeManager(runtimeManager) {}
  static void Describe(Type<GameTimerManager>& type);

  Task<> GetTimer(float time, CancellationToken token = {}) override;

 private:
  RuntimeManager& _runtimeManager;
};

}  // namespace Kelvane::Zovavod
