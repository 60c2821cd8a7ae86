#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "game/data/levels/grid.hpp"

namespace Kelvane {
class Camera;
}  // namespace Kelvane

namespace Kelvane::Tools {

class BrushSelector;
class FileSelector;
class LevelEditorPropView;
class LevelEditorSelectionBox;
class LevelEditorShop;
class PropCreator;
class PropsSelector;

/// The mouse and the keys on the editor's field. A click selects, turns or places a prop; a drag paints with the
/// brush, moves the props, or selects those it spans; a drag of the other button fills a rectangle with the brush, or
/// pans the camera. Keys choose a brush, delete or turn the selected props, unless a text field is being typed in.
class LevelEditorInput final : public Component {
 public:
  /// How far a press moves before it is a drag. The editor is worked with a mouse on the desktop, where the window is
  /// no phone's screen and its inches say nothing of the hand.
  static constexpr float DragThresholdPixels = 4;
  /// World units per pixel of a pan.
  static constexpr float Sensitivity = 0.03f;
  /// Of a list under the pointer, such as the open list of modes, a notch of the wheel.
  static constexpr float WheelStep = 90;

  /// The camera that shows the field.
  Camera* FieldCamera() const { return _camera.Get(); }

  static void Describe(Type<LevelEditorInput>& type);
  void Construct(PropCreator& props, PropsSelector& propsList, BrushSelector& brushes, LevelEditorShop& shop,
                 FileSelector& files, LevelEditorSelectionBox& selectionBox);

  void Update() override;

 private:
  enum class Drag { None, Paint, MoveProps, Select, Fill, Pan };
  struct Press {
    bool Secondary = false;
    Vec2 Start{0};
    Drag Kind = Drag::None;
    Zovavod::Vector2i StartCell;
    Vec3 CameraStart{0};
    /// The last cell painted.
    std::optional<Zovavod::Vector2i> LastCell;
  };

  /// The wheel scrolls the list under the pointer.
  void ProcessWheel();
  void ProcessKeyboard();
  void ProcessPointer();
  void ProcessSecondary();
  bool IsOverInterface(Vec2 pixel) const;
  bool IsDrag(Vec2 pixel) const;
  Zovavod::Vector2i CellAt(Vec2 pixel) const;
  void Click(Vec2 pixel);
  void StartDrag(Press& press);
  void ContinueDrag(Press& press, Vec2 pixel);
  void EndDrag(Press& press);

  Ref<Camera> _camera;
  PropCreator* _props = nullptr;
  PropsSelector* _propsList = nullptr;
  BrushSelector* _brushes = nullptr;
  LevelEditorShop* _shop = nullptr;
  FileSelector* _files = nullptr;
  LevelEditorSelectionBox* _selectionBox = nullptr;
  std::optional<Press> _press;
  /// Notches since the last frame.
  float _wheelTurn = 0;
  /// Where each moved prop's middle cell was when the drag began. A prop deleted during the drag is left behind.
  std::vector<std::pair<Ref<LevelEditorPropView>, Zovavod::Vector2i>> _moved;
};

}  // namespace Kelvane::Tools
