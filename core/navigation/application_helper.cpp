#include "core/navigation/application_helper.hpp"

#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/runtime_platform.hpp"

namespace Kelvane::Core::ApplicationHelper {

Observable<bool> EveryApplicationForeground() {
  Host& host = Host::Current();
  // The editor has only its window's focus; on a phone the app goes to the background and back.
  return IsEditor(host.Platform()) ? host.OnFocusChanged() : host.OnPauseChanged().Select(std::logical_not());
}

Task<RestoreType> CallAndWaitForApplicationRestore(std::function<void()> method) {
  if (!method) throw ArgumentError("method");
  if (IsEditor(Host::Current().Platform())) {
    method();
    co_return RestoreType::Unsupported;
  }
  CancellationSource waits;
  const Disposable release([&waits] { waits.Cancel(); });
  const Task<> left = WaitForValue(EveryApplicationForeground(), false, waits.Token());
  method();
  co_return co_await FinishesWithin(left, 0.5f, Clock::Scaled) ? RestoreType::Foreground : RestoreType::Timer;
}

}  // namespace Kelvane::Core::ApplicationHelper
