/*
 * Merges the host's focus, pause and quit signals into one stream and lets callers silence chosen
 * types. A guard adds one to the count of each of its types and takes it off again when released;
 * Fire passes an event on only while its type's count is zero. Silenced events are dropped, not
 * queued, so nothing is replayed afterwards.
 */
#include "core/common/engine_events_facade.hpp"

#include "core/services/service.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

using enum EngineEventType;

Disposable IEngineEventsFacade::DisablePauseAndFocusEvents() {
  // AppQuit is left out, so quitting still comes through.
  return DisableEvents({FocusGain, FocusLost, Paused, Resumed});
}

EngineEventsFacade::EngineEventsFacade() {
  Host& host = Host::Current();
  _subscriptions += host.OnFocusChanged().Subscribe([this](bool focused) { Fire(focused ? FocusGain : FocusLost); });
  _subscriptions += host.OnPauseChanged().Subscribe([this](bool paused) { Fire(paused ? Paused : Resumed); });
  _subscriptions += host.OnQuitting().Subscribe([this] { Fire(AppQuit); });
}

void DescribeEnum(Enum<EngineEventType>& values) {
  values.Add(FocusLost, "FocusLost").Add(FocusGain, "FocusGain").Add(Paused, "Paused").Add(Resumed, "Resumed");
  values.Add(AppQuit, "AppQuit");
}

void EngineEventsFacade::Describe(Type<EngineEventsFacade>& type) { type.Bases<IEngineEventsFacade>(); }

Disposable EngineEventsFacade::DisableEvents(std::initializer_list<EngineEventType> types) {
  Change("Disabled", types, +1);
  // The types are copied because an initializer list's storage doesn't outlast the caller's
  // expression. The guard calls back into the facade, which therefore has to outlive it.
  return Disposable([this, held = std::vector(types)] { Change("Enabled", held, -1); });
}

void EngineEventsFacade::Change(std::string_view what, std::span<const EngineEventType> types, int step) {
  std::string counts;
  for (const EngineEventType type : types) {
    // The count moves inside this argument, so the loop must run even when nothing is logged. Two
    // guards on Paused make its count 2; releasing one leaves 1, and Paused is still dropped.
    counts += fmt::format("{} ({}); ", NameOf(type), _disabledEvents[type] += step);
  }
  if (CoreLoggingBuilt() && Host::Current().Platform() != RuntimePlatform::Editor) {
    Log::Info(fmt::format("[{}][EngineEventsFacade]: {} {}", Time::FrameCount(), what, counts));
  }
}

void EngineEventsFacade::Fire(EngineEventType type) {
  if (_disabledEvents[type] == 0) _onEventFired.OnNext(type);
}

}  // namespace Kelvane::Core
