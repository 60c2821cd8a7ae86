/*
 * Holds a boolean state that clicks and callers change through one private path, Change, which
 * updates the animator and then notifies subscribers. The state is kept apart from the animator,
 * so it can change while the animator is inactive.
 */
#pragma once

#include <string>

#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
}  // namespace Kelvane

namespace Kelvane::Utilities {

/// An on/off switch whose look is an animator with the states "On" and "Off".
class Switch final : public Component, public IPointerHandler {
 public:
  static void Describe(Type<Switch>& type);

  bool IsOn() const { return _state; }
  Observable<bool> OnSwitchChanged() const { return _switchChangedEvent; }
  void SetState(bool state) { Change(state, /*animated=*/true); }
  void SetStateForce(bool state) { Change(state, /*animated=*/false); }

  void OnPointerClick(const Pointer&) override { SetState(!_state); }

 protected:
  void Awake() override;
  // Shows the state again on enabling, since Change leaves an inactive animator untouched.
  void OnEnable() override { JumpTo(_state); }

 private:
  void Change(bool state, bool animated);
  void JumpTo(bool state);

  bool _default = false;
  Ref<Animator> _animator;
  std::string _onTrigger = "TurnOn";
  std::string _offTrigger = "TurnOff";
  Subject<bool> _switchChangedEvent;
  bool _state = false;
  // Cleared by the first call to Change, even one that alters nothing.
  bool _defaultRequired = true;
};

}  // namespace Kelvane::Utilities
