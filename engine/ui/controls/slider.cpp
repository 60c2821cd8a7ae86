/*
 * Maps a press or drag along the width to a clamped value, and that value back to the anchors of
 * the fill and the handle.
 */
#include "engine/ui/controls/slider.hpp"

#include <algorithm>

namespace Kelvane {

void Slider::Describe(Type<Slider>& type) {
  type.Bases<Control>();
  type.Field("Min", &Slider::Min);
  type.Field("Max", &Slider::Max);
  type.Property("Value", &Slider::Value, &Slider::SetValue);
  type.Field("Fill", &Slider::_fill);
  type.Field("Handle", &Slider::_handle);
}

void Slider::SetValue(float value) { _value.Set(std::max(Min, std::min(value, Max))); }

void Slider::Arrange() {
  // Min and Max can change without the value being clamped again, hence the clamp here. An empty
  // range gives 0 instead of dividing by zero; from 0 to 10, a value of 4 gives 0.4.
  const float share = Max > Min ? Clamp01((Value() - Min) / (Max - Min)) : 0;
  if (_fill) _fill->SetAnchors({0, 0}, {share, 1});
  if (_handle) _handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!IsInteractable()) return;
  const Rect bounds = GetRect().Bounds();
  SetValue(Lerp(Min, Max, (GetRect().OnScreen().ToLocal(pointer.Position).x - bounds.Min.x) / bounds.Size().x));
}

}  // namespace Kelvane
