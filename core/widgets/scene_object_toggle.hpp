/*
 * Subscribes in Awake to the toggle on the same node and, as its value changes, activates one of
 * two described nodes and deactivates the other.
 */
#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/controls/toggle.hpp"

namespace Kelvane::Core {

/// Shows one of two nodes as its node's toggle changes.
class SceneObjectToggle final : public Component {
 public:
  static void Describe(Type<SceneObjectToggle>& type) {
    type.Bases<Component>();
    type.Field("_on", &SceneObjectToggle::_on);
    type.Field("_off", &SceneObjectToggle::_off);
  }

  void Toggle(bool value) const {
    _on->SetActive(value);
    _off->SetActive(!value);
  }

 protected:
  void Awake() override {
    // The handler captures this, so the subscription is handed to Own instead of being left to
    // itself.
    Own(GetNode().RequireComponent<Kelvane::Toggle>().OnValueChanged().Subscribe(
        [this](bool value) { Toggle(value); }));
  }

 private:
  Ref<Node> _on;
  Ref<Node> _off;
};

}  // namespace Kelvane::Core
