/*
 * Switches a control off at the first disable and on at the last release; a token's weak state
 * keeps it from calling an element that is gone.
 */
#include "core/panels/tab_bar/tab_bar_interactable_element.hpp"

namespace Kelvane::Core {

Disposable TabBarInteractableElement::Disable() {
  if (_state->Counter++ == 0) Switch(false);
  auto released = std::make_shared<bool>(false);
  return Disposable([this, state = std::weak_ptr<State>(_state), released] {
    if (*released || state.expired()) return;
    *released = true;
    Dispose();
  });
}

void TabBarInteractableElement::Dispose() {
  if (_state->Counter == 0) return;
  if (--_state->Counter == 0) Switch(true);
}

}  // namespace Kelvane::Core
