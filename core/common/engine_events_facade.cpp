#include "core/common/engine_events_facade.hpp"

#include "engine/describe/type.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

using enum EngineEventType;

Disposable IEngineEventsFacade::DisablePauseAndFocusEvents() {
  return DisableEvents({FocusGain, FocusLost, Paused, Resumed});
}

EngineEventsFacade::EngineEventsFacade() {
  Host& host = Host::Current();
  _subscriptions += host.OnFocusChanged().Subscribe([this](bool focused) { Fire(focused ? FocusGain : FocusLost); });
  _subscriptions += host.OnPauseChanged().Subscribe([this](bool paused) { Fire(paused ? Paused : Resumed); });
  _subscriptions += host.OnQuitting().Subscribe([this] { Fire(AppQuit); });
}

void EngineEventsFacade::Describe(Type<EngineEventsFacade>& type) { type.Bases<IEngineEventsFacade>(); }

Disposable EngineEventsFacade::DisableEvents(std::initializer_list<EngineEventType> types) {
  for (const EngineEventType type : types) ++_disabledEvents[type];
  return Disposable([this, held = std::vector(types)] {
    for (const EngineEventType type : held) --_disabledEvents[type];
  });
}

void EngineEventsFacade::Fire(EngineEventType type) {
  if (_disabledEvents[type] == 0) _onEventFired.OnNext(type);
}

}  // namespace Kelvane::Core
