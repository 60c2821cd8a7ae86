/*
 * Moves a component through its life to match its node and its own enabled flag. Activity changes
 * and SetEnabled lead to Refresh, which compares the wanted state with the stored flags and sends
 * whatever callback is due through Call; Finalize ends that life.
 */
#include "engine/scene/component.hpp"

#include "engine/base/errors.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane {

void Component::Describe(Type<Component>& type) {
  type.Property("Enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Scope& Component::GetScope() const { return _node ? _node->GetScope() : SceneObject::GetScope(); }

ObjectRef Component::Self() const { return {_class->Type, const_cast<void*>(dynamic_cast<const void*>(this))}; }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_node) Refresh();
}

void Component::Call(void (Component::*callback)()) {
  const Scope::Entry entry(GetScope(), this);
  RunAndLogFailure([&] { (this->*callback)(); });
}

void Component::Refresh() {
  if (_node->IsActive() && !std::exchange(_awake, true)) Call(&Component::Awake);

  // Worked out after Awake, so a component that disables itself there gets no OnEnable.
  const bool running = _enabled && _node->IsActive();
  if (std::exchange(_running, running) == running) return;
  if (running) World::Current().Schedule(*this);
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finalize() {
  if (std::exchange(_awake, false)) Call(&Component::OnDestroy);
  // Disposed last, so OnDestroy still runs with the kept subscriptions in place.
  _owned.Dispose();
}

bool Component::CanStart() const { return _injected || _class->Type.Injectors.empty(); }

}  // namespace Kelvane
