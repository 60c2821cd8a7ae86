#pragma once

#include <functional>
#include <vector>

#include "core/panels/panel_animator.hpp"
#include "core/panels/panel_state.hpp"
#include "engine/async/task.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {

/// Takes a panel through its states: triggers each animator after its delay and waits until all have arrived.
class PanelAnimationController final : public Object {
 public:
  /// The panel holds both this and the animators.
  PanelAnimationController(Component& panel, const std::vector<PanelAnimator>& animators)
      : Object(&panel), _panel(panel), _animators(animators) {}

  ReadOnlyReactiveProperty<PanelState> State() const { return _state; }

  Task<> ShowAsync(std::function<Task<>()> initialize, bool instantShow);
  Task<> HideAsync(std::function<void()> deInitialize, bool instantHide);
  /// Ends the panel at once, from any state.
  /// Ends a shown panel at once; a hiding one is left to end by itself, with an error.
  void Terminate(const std::function<void()>& deInitialize);
  /// Ends the panel at once whatever it is doing, as it goes.
  void End(const std::function<void()>& deInitialize);

 private:
  struct Step {
    const PanelAnimator* Animator;
    float Delay;
  };

  Task<> AnimationTask(std::vector<Step> steps, std::function<void(const PanelAnimator&)> play,
                       bool (PanelAnimator::*hasArrived)() const, CancellationToken token);
  [[noreturn]] void Refuse(std::string_view action) const;

  Component& _panel;
  const std::vector<PanelAnimator>& _animators;
  ReactiveProperty<PanelState> _state{PanelState::Hide};
  /// A phase whose token is cancelled has been overtaken, and leaves the state alone.
  CancellationSource _phase;
  bool _initialized = false;
};

}  // namespace Kelvane::Core
