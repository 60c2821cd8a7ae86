#pragma once

#include <functional>

#include "engine/async/task.hpp"

namespace Kelvane::Core::ApplicationHelper {

enum class RestoreType { Unsupported, Foreground, Timer };

/// True when the app comes to the foreground, false when it leaves it. On a phone it is the marketing SDK's word,
/// handed on on the main thread; in the editor it is the window's focus.
Observable<bool> EveryApplicationForeground();

/// Runs an action that should take the player out of the app: `Foreground` if it did within half a second. Where the
/// app cannot tell, in the editor, it runs the action and answers `Unsupported` at once.
Task<RestoreType> CallAndWaitForApplicationRestore(std::function<void()> method);

}  // namespace Kelvane::Core::ApplicationHelper
