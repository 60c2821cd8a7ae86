#pragma once

#include "engine/reactive/reactive_property.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane {

/// A button that every click turns on or off.
class Toggle final : public Button {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return _isOn.Value(); }
  void SetOn(bool on) { _isOn.Set(on); }
  Observable<bool> OnValueChanged() const { return _isOn.Changes(); }

 protected:
  void Awake() override;

 private:
  ReactiveProperty<bool> _isOn;
  /// Active while it is on.
  Ref<Node> _checkmark;
};

}  // namespace Kelvane
