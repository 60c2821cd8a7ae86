#include "core/navigation/application_helper.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/runtime_platform.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core::ApplicationHelper {
namespace {

/// The marketing SDK's word that the app went to the foreground or the background, which may come on any thread, in
/// the main thread's next frame.
Observable<bool> SdkForeground() {
  return Observable<bool>::Create([](Handler<bool> handler) {
    auto alive = std::make_shared<bool>(true);
    const auto relay = [alive, handler = std::move(handler)](bool foreground) {
      FrameLoop::Post([alive, handler, foreground] {
        if (*alive) handler(foreground);
      });
    };
    auto entered = std::make_shared<Disposable>(
        Tovrik::TovrikManager::OnApplicationEnterForeground().Subscribe([relay] { relay(true); }));
    auto left = std::make_shared<Disposable>(
        Tovrik::TovrikManager::OnApplicationEnterBackground().Subscribe([relay] { relay(false); }));
    return Disposable([alive, entered, left] {
      entered->Dispose();
      left->Dispose();
      *alive = false;
    });
  });
}

}  // namespace

Observable<bool> EveryApplicationForeground() {
  Host& host = Host::Current();
  // The editor has only its window's focus; on a phone the marketing SDK tells when the app goes to the background and
  // back.
  return IsEditor(host.Platform()) ? host.OnFocusChanged() : SdkForeground();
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
