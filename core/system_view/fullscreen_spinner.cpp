/*
 * Counts the callers that wait and runs a single loop that brings the spinner and the back key
 * block in line with that count. Showing and hiding take time, so the loop compares again after
 * each step.
 */
#include "core/system_view/fullscreen_spinner.hpp"

#include <utility>

#include "core/common/platform_navigation_stack.hpp"
#include "core/system_view/system_view.hpp"

namespace Kelvane::Core {

void FullscreenSpinner::Describe(Type<FullscreenSpinner>& type) {
  type.Bases<Service>();
  RequireService<SystemView>(type);
}

Task<Disposable> FullscreenSpinner::ShowAsDisposable() {
  ++_counter;
  // The handle may outlive the service, so it checks the weak pointer before it touches any
  // member.
  Disposable handle([this, alive = weak_from_this()] {
    if (alive.expired()) return;
    --_counter;
    FollowCounter().Forget();
  });
  co_await FollowCounter();
  co_return std::move(handle);
}

Task<> FullscreenSpinner::FollowCounter() {
  // Only one loop runs at a time. A later caller returns at once, and the running loop picks up
  // its change of the count.
  if (std::exchange(_following, true)) co_return;
  IPanelOf<Panel>& spinner = _systemView.Spinner;
  // Runs however the coroutine ends, even by an exception, and frees the back key only if the
  // spinner is not showing.
  const Disposable done([this, &spinner] {
    _following = false;
    if (!spinner.IsShowing()) _backButton.Dispose();
  });
  while (spinner.IsShowing() != (_counter > 0)) {
    if (spinner.IsShowing()) {
      co_await spinner.GetPanel()->HideAsync();
      continue;
    }
    _backButton = _navigationStack.Block();
    const Ref<Panel> panel = co_await spinner.LoadPanel();
    panel->InstantShow = true;
    panel->InstantHide = true;
    co_await panel->ShowAsync();
  }
}

}  // namespace Kelvane::Core
