#pragma once

#include "engine/input/event_system.hpp"

namespace Kelvane::Utilities::InputUtility {

/// No press reaches anything until every holder has let go.
inline Disposable DisableEventSystem() {
  return EventSystem::Current().Lock("You are trying to dispose instance of DisposableInput more then one time.");
}
/// Releases one hold, whoever has it.
inline void ForceDebugDispose() { EventSystem::Current().BreakLock(); }

}  // namespace Kelvane::Utilities::InputUtility
