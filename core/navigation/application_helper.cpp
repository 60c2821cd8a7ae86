#include "core/navigation/application_helper.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/runtime_platform.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core::ApplicationHelper {
namespace {

using Tovrik::TovrikManager;

/// `value` for each raise of an SDK event, which may come on any thread, delivered on the main thread: at once when
/// it is raised there, else at the start of the next frame. Each subscriber joins the event and leaves it when its
/// subscription ends, after which nothing more reaches it.
Observable<bool> OnMainThread(Tovrik::SdkEvent<>& event, bool value) {
  return Observable<bool>::Create([&event, value](Handler<bool> handler) {
    auto alive = std::make_shared<bool>(true);
    auto joined = std::make_shared<Disposable>(event.Subscribe([alive, handler = std::move(handler), value] {
      if (FrameLoop::IsMainThread()) {
        if (*alive) handler(value);
        return;
      }
      FrameLoop::Post([alive, handler, value] {
        if (*alive) handler(value);
      });
    }));
    return Disposable([alive, joined] {
      joined->Dispose();
      *alive = false;
    });
  });
}

}  // namespace

Observable<bool> EveryApplicationForeground() {
  // The editor has only its window's focus; on a phone the marketing SDK tells when the app goes to the background and
  // back.
  if (IsEditor(Host::Current().Platform())) return Host::Current().OnFocusChanged();
  return OnMainThread(TovrikManager::OnApplicationEnterForeground(), true)
      .Merge(OnMainThread(TovrikManager::OnApplicationEnterBackground(), false));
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
