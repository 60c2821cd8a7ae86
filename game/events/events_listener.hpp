#pragma once

#include <cstdint>
#include <limits>
#include <map>

#include "engine/async/object.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/events/game_event_type.hpp"

namespace Kelvane::Zovavod {

struct GameEvent {
  /// The amount of an event that carries none.
  static constexpr int64_t NoAmount = std::numeric_limits<int64_t>::min();

  GameEventType Type;
  int64_t Amount = NoAmount;
};

/// A module's bus of game events. Delivery is synchronous, and nothing is replayed.
class IEventsListener {
 public:
  virtual ~IEventsListener() = default;
  virtual Observable<GameEvent> On(GameEventType type) = 0;
};

/// The bus itself, and the one event that every module has: `ANY_TOUCH`.
class BaseEventsListener : public Object, public IEventsListener, public IDisposable {
 public:
  BaseEventsListener();
  static void Describe(Type<BaseEventsListener>& type);

  Observable<GameEvent> On(GameEventType type) override { return _listeners[type]; }
  void InvokeGameEventTriggered(GameEventType type, int64_t amount = GameEvent::NoAmount) {
    _listeners[type].OnNext({type, amount});
  }
  void Dispose() override { _disposables.Clear(); }

 protected:
  /// Its subscriptions to its own sources.
  DisposableSet _disposables;

 private:
  void CheckScreenClick();

  std::map<GameEventType, Subject<GameEvent>> _listeners;
  bool _lastFrameTouch = false;
};

}  // namespace Kelvane::Zovavod
