/*
 * Reports the app's moves in and out of the foreground, and tells whether a call made it leave:
 * Foreground if that happens within half a second of scaled time, otherwise Timer.
 */
#include "core/device/application_helper.hpp"

#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core::ApplicationHelper {

Observable<bool> EveryApplicationForeground() { return Host::Current().OnPauseChanged().Select(std::logical_not()); }

Task<RestoreType> CallAndWaitForApplicationRestore(std::function<void()> method) {
  if (!method) throw ArgumentError("method");
  CancellationSource waits;
  const Disposable release([&waits] { waits.Cancel(); });
  // The wait starts before the call, so a pause raised during method() is not missed.
  const Task<> left = WaitForValue(EveryApplicationForeground(), false, waits.Token());
  method();
  co_return co_await FinishesWithin(left, 0.5f, Clock::Scaled) ? RestoreType::Foreground : RestoreType::Timer;
}

}  // namespace Kelvane::Core::ApplicationHelper
