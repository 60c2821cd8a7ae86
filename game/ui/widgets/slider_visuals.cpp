/*
 * Passes a slider's changes through one shared mapping to the Show of whichever subclass draws
 * them. Nothing is drawn on waking, only when the slider reports a value.
 */
#include "game/ui/widgets/slider_visuals.hpp"

namespace Kelvane::Zovavod {

void SliderVisual::Describe(Type<SliderVisual>& type) {
  type.Bases<Component>();
  type.Field("_mappingValues", &SliderVisual::_mappingValues);
  type.Field("_slider", &SliderVisual::_slider);
}

void SliderVisual::Awake() {
  // With a mapping of (0, 0.5), a slider at 0.5 shows 0.25, which the radial handle draws as -90
  // degrees.
  Own(_slider->OnValueChanged().Subscribe(
      [this](float value) { Show(Lerp(_mappingValues.x, _mappingValues.y, Clamp01(value))); }));
}

void SliderImageFill::Describe(Type<SliderImageFill>& type) {
  type.Bases<SliderVisual>();
  type.Field("_image", &SliderImageFill::_image);
}

void SliderRadialHandleRotate::Describe(Type<SliderRadialHandleRotate>& type) {
  type.Bases<SliderVisual>();
  type.Field("_container", &SliderRadialHandleRotate::_container);
}

}  // namespace Kelvane::Zovavod
