#pragma once

#include <memory>

#include "engine/base/disposable.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Core {

/// Counts the parties that want a control off; it comes back on only when the last of them lets go.
class TabBarInteractableElement {
 public:
  TabBarInteractableElement() = default;
  TabBarInteractableElement(const TabBarInteractableElement&) = delete;
  TabBarInteractableElement& operator=(const TabBarInteractableElement&) = delete;
  virtual ~TabBarInteractableElement() = default;

  /// Each token releases one disable, once; a token released after the element has come back on changes nothing.
  virtual Disposable Disable();
  /// Releases one disable.
  virtual void Dispose();

  bool Interactable() const { return _state->Counter == 0; }

 protected:
  /// Called when the first party disables the element and when the last one lets go.
  virtual void Switch(bool /*enabled*/) {}

 private:
  struct State {
    int Counter = 0;
  };

  /// Tokens may outlive the element; they then do nothing.
  std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The same over a component with an `Interactable` flag: a button, or a screen's pointer gate.
template <class T>
class TabBarInteractableElementOf final : public TabBarInteractableElement {
 public:
  explicit TabBarInteractableElementOf(Ref<T> component) : _component(std::move(component)) {}

 protected:
  void Switch(bool enabled) override {
    if (T* component = _component.Get()) component->Interactable = enabled;
  }

 private:
  Ref<T> _component;
};

}  // namespace Kelvane::Core
