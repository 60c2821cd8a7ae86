/*
 * Checks the back key on each frame update and hands its release to the newest callback only; an
 * older one gets its turn once those after it have unsubscribed.
 */
#include "core/common/platform_navigation_stack.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/input/input.hpp"

namespace Kelvane::Core {

PlatformNavigationStack::PlatformNavigationStack()
    : _disposable(FrameLoop::Current().Every(FramePhase::Update, [this] { Update(); })) {}

Disposable PlatformNavigationStack::Subscribe(std::function<void()> onBack) {
  // A list keeps this iterator valid while other entries come and go, so subscriptions can end in
  // any order.
  const auto entry = _actionStack->insert(_actionStack->end(), std::move(onBack));
  return Disposable([stack = _actionStack, entry] { stack->erase(entry); });
}

void PlatformNavigationStack::Update() const {
  if (_actionStack->empty() || !Input::WasKeyReleased(Input::BackKey)) return;
  // A copy, because the callback may unsubscribe itself.
  const auto onBack = _actionStack->back();
  onBack();
}

}  // namespace Kelvane::Core
