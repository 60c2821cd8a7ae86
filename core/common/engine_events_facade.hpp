#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string_view>

#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {

enum class EngineEventType { FocusLost, FocusGain, Paused, Resumed, AppQuit };
void DescribeEnum(Enum<EngineEventType>& values);

/// The app's focus, pause and quit events as one stream, from which types can be left out for a while.
class IEngineEventsFacade {
 public:
  virtual ~IEngineEventsFacade() = default;

  virtual Observable<EngineEventType> OnEventFired() const = 0;
  /// Events of these types are dropped until the result, and every other guard on them, is released.
  virtual Disposable DisableEvents(std::initializer_list<EngineEventType> types) = 0;

  /// For the time of a full-screen ad, which takes the focus without the player leaving the game.
  Disposable DisablePauseAndFocusEvents();
};

class EngineEventsFacade final : public IEngineEventsFacade {
 public:
  EngineEventsFacade();
  static void Describe(Type<EngineEventsFacade>& type);

  Observable<EngineEventType> OnEventFired() const override { return _onEventFired; }
  Disposable DisableEvents(std::initializer_list<EngineEventType> types) override;

 private:
  void Fire(EngineEventType type);
  /// Moves each type's count by the step; builds with core logging write the counts, outside editor runs.
  void Change(std::string_view what, std::span<const EngineEventType> types, int step);

  Subject<EngineEventType> _onEventFired;
  std::map<EngineEventType, int> _disabledEvents;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Core
