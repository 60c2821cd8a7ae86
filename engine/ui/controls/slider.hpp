#pragma once

#include "engine/reactive/reactive_property.hpp"
#include "engine/ui/controls/control.hpp"

namespace Kelvane {

/// A value that the player sets by pressing or dragging along the rectangle's width.
class Slider final : public Control, public IDragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return _value.Value(); }
  void SetValue(float value);
  Observable<float> OnValueChanged() const { return _value.Changes(); }

  void Arrange() override;
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  /// Not interactable, it leaves the drag to what lies beneath, such as the list it stands in.
  bool TakesDrag(const Pointer&) override { return IsInteractable(); }
  void OnDrag(const Pointer& pointer) override;

  float Min = 0;
  float Max = 1;

 private:
  ReactiveProperty<float> _value;
  /// Stretches up to the value.
  Ref<RectTransform> _fill;
  /// Is anchored at the value.
  Ref<RectTransform> _handle;
};

}  // namespace Kelvane
