/*
 * Keeps the switch's logical state and its animator in step, and announces each change of state to
 * subscribers.
 */
#include "libs/utilities/widgets/switch.hpp"

#include "engine/animation/animator.hpp"

namespace Kelvane::Utilities {

void Switch::Describe(Type<Switch>& type) {
  type.Bases<Component>();
  type.Field("_default", &Switch::_default);
  type.Field("_animator", &Switch::_animator);
  type.Field("_onTrigger", &Switch::_onTrigger);
  type.Field("_offTrigger", &Switch::_offTrigger);
}

void Switch::Awake() {
  // Skipped if a state was set before Awake. A default of off equals the initial state, so it
  // raises no event.
  if (_defaultRequired) SetStateForce(_default);
}

void Switch::Change(bool state, bool animated) {
  _defaultRequired = false;
  if (state == _state) return;
  if (_animator->IsActiveAndEnabled()) {
    // Clears the opposite trigger, which may still be pending from an earlier change.
    _animator->ResetTrigger(state ? _offTrigger : _onTrigger);
    animated ? _animator->SetTrigger(state ? _onTrigger : _offTrigger) : JumpTo(state);
  }
  _state = state;
  _switchChangedEvent.OnNext(state);
}

void Switch::JumpTo(bool state) { _animator->Play(state ? "On" : "Off"); }

}  // namespace Kelvane::Utilities
