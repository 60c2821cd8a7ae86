/*
 * Moves one node to wherever any of several handles is dragged, by turning each handle's drag
 * events into canvas positions.
 */
#include "libs/utilities/widgets/move_touch_controller.hpp"

#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Utilities {
namespace {

// Carries drag events from a handle's node to the controller, which sits on its own node and
// subscribes to Dragged.
struct DragHandle final : Component, IDragHandler {
  void OnDrag(const Pointer& pointer) override { Dragged.OnNext(pointer.Position); }

  Subject<Vec2> Dragged;
};

}  // namespace

void MoveTouchController::Describe(Type<MoveTouchController>& type) {
  type.Bases<Component>();
  type.Field("_canvas", &MoveTouchController::_canvas);
  type.Field("_transform", &MoveTouchController::_transform);
  type.Field("_modes", &MoveTouchController::_modes);
}

void MoveTouchController::Awake() {
  for (const Ref<Node>& handle : _modes) {
    // A handle node needs no preparation, because the component is added when it is absent.
    Own(handle->GetOrAddComponent<DragHandle>().Dragged.Subscribe(
        [this](Vec2 pixel) { _transform->SetPosition(_canvas->ScreenToWorld(pixel)); }));
  }
}

}  // namespace Kelvane::Utilities
