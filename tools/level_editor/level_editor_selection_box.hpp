#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane {
class Box;
}  // namespace Kelvane

namespace Kelvane::Tools {

/// The rubber band of a drag that selects props: a see-through rectangle with an outline, from where the press began
/// to the pointer, over the field and under the panels.
class LevelEditorSelectionBox final : public Component {
 public:
  static void Describe(Type<LevelEditorSelectionBox>& type);

  /// The screen rectangle from the press to the pointer, in pixels from the bottom left.
  Rect SelectionRect() const;
  void StartDrawSelectionBox(Vec2 pressPixel);
  void StopDrawSelectionBox();

  void LateUpdate() override;

 protected:
  void Awake() override;

 private:
  Color _selectionColor{1, 1, 1, 0.25f};
  Color _selectionOutlineColor{1, 1, 1, 1};
  /// In canvas units.
  float _selectionOutlineWidth = 1;
  Ref<Box> _fill;
  Ref<Box> _outline;

  Vec2 _start{0};
  bool _draw = false;
};

}  // namespace Kelvane::Tools
