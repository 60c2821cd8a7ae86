/*
 * Shows the rectangle of a selecting drag. Starting notes the press and shows the node, LateUpdate
 * stretches it to the pointer while the drag lasts, and stopping hides it. Positions stay in
 * screen pixels until they are drawn, when the canvas's scale turns them into its units.
 */
#include "tools/level_editor/level_editor_selection_box.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Tools {

void LevelEditorSelectionBox::Describe(Type<LevelEditorSelectionBox>& type) {
  type.Bases<Component>();
  type.Field("_selectionColor", &LevelEditorSelectionBox::_selectionColor);
  type.Field("_selectionOutlineColor", &LevelEditorSelectionBox::_selectionOutlineColor);
  type.Field("_selectionOutlineWidth", &LevelEditorSelectionBox::_selectionOutlineWidth);
  type.Field("_fill", &LevelEditorSelectionBox::_fill);
  type.Field("_outline", &LevelEditorSelectionBox::_outline);
}

void LevelEditorSelectionBox::Awake() {
  // Placed in pixels from the screen's bottom left.
  auto& transform = GetNode().RequireComponent<RectTransform>();
  transform.SetAnchors(Vec2{0}, Vec2{0});
  transform.SetPivot(Vec2{0});
  _fill->Tint = _selectionColor;
  _outline->Tint = _selectionOutlineColor;
  _outline->Ring = _selectionOutlineWidth;
  GetNode().SetActive(false);
}

Rect LevelEditorSelectionBox::SelectionRect() const {
  const Vec2 pointer = Input::PointerPosition();
  // Sorted by axis, so a drag may go any way: a press at (300, 200) with the pointer at (100, 400)
  // gives (100, 200) to (300, 400).
  return {glm::min(_start, pointer), glm::max(_start, pointer)};
}

void LevelEditorSelectionBox::StartDrawSelectionBox(Vec2 pressPixel) {
  _start = pressPixel;
  _draw = true;
  // Sized before it is shown, so the last drag's rectangle does not flash up. _draw has to be set
  // by now, or this would return at once.
  LateUpdate();
  GetNode().SetActive(true);
}

void LevelEditorSelectionBox::StopDrawSelectionBox() {
  _draw = false;
  GetNode().SetActive(false);
}

void LevelEditorSelectionBox::LateUpdate() {
  if (!_draw) return;
  const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  // At a scale of 2, 200 pixels are 100 canvas units.
  const float pixelsPerUnit = canvas ? canvas->Root().ScaleFactor() : 1;
  const Rect rect = SelectionRect();
  auto& transform = GetNode().RequireComponent<RectTransform>();
  transform.SetAnchoredPosition(rect.Min / pixelsPerUnit);
  transform.SetSizeDelta(rect.Size() / pixelsPerUnit);
}

}  // namespace Kelvane::Tools
