/*
 * Turns the wheel, keys and pointer into actions on the props, the brushes, the props list and the
 * camera. Wheel events add up as they arrive and are spent in the next Update. The pointer is
 * followed through _press: a press off the interface fills it, moving far enough gives it a kind
 * of drag, and the release ends it as a click or a finished drag. Construct ties the selections
 * together, so that choosing in one place puts away what was chosen in another.
 */
#include "tools/level_editor/level_editor_input.hpp"

#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "tools/level_editor/brush_selector.hpp"
#include "tools/level_editor/file_selector.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/level_editor_selection_box.hpp"
#include "tools/level_editor/level_editor_shop.hpp"
#include "tools/level_editor/prop_creator.hpp"
#include "tools/level_editor/props_selector.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

void LevelEditorInput::Describe(Type<LevelEditorInput>& type) {
  type.Bases<Component>();
  type.Field("_camera", &LevelEditorInput::_camera);
}

void LevelEditorInput::Construct(PropCreator& props, PropsSelector& propsList, BrushSelector& brushes,
                                 LevelEditorShop& shop, FileSelector& files, LevelEditorSelectionBox& selectionBox) {
  _selectionBox = &selectionBox;
  _props = &props;
  _propsList = &propsList;
  _brushes = &brushes;
  _shop = &shop;
  _files = &files;
  Own(Input::OnEvent().Subscribe([this](const InputEvent& event) {
    // Several wheel events may arrive between two updates, so they are summed rather than the last
    // one kept.
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) _wheelTurn += wheel->Turn.y;
  }));
  // At most one of a brush, an element of the props list and props on the field is chosen.
  Own(_brushes->OnBrushSelected().Subscribe([this] {
    _props->DeselectViews();
    _propsList->DeselectElement();
  }));
  Own(_props->OnPropViewsSelectionChanged().Subscribe([this] {
    _brushes->DeselectBrush();
    _propsList->DeselectElement();
  }));
  Own(_propsList->OnElementClicked().Subscribe([this](PropsSelectorElement* element) {
    const bool allOfKind = Input::IsKeyHeld("left ctrl") || Input::IsKeyHeld("right ctrl");
    if (allOfKind) {
      std::vector<LevelEditorPropView*> kind;
      for (const auto& view : _props->PropViews()) {
        if (view->Prop().Matches(element->Prop())) kind.push_back(view.Get());
      }
      // Selecting props comes first: a change in their selection deselects the list's element
      // through the subscription above, so the other order could lose the element.
      _props->SelectViews(kind);
      _propsList->SelectElement(*element);
    } else if (_propsList->SelectedElement() == element) {
      _propsList->DeselectElement();
    } else {
      _props->DeselectViews();
      _propsList->SelectElement(*element);
    }
    _brushes->DeselectBrush();
  }));
}

// Keys go before the pointer, so a brush switched by key already counts for a drag that begins in
// the same frame.
void LevelEditorInput::Update() {
  ProcessWheel();
  ProcessKeyboard();
  ProcessPointer();
}

void LevelEditorInput::ProcessWheel() {
  // The turn is used up even when no list lies under the pointer, or it would scroll one that the
  // pointer reaches later.
  const float turn = std::exchange(_wheelTurn, 0.f);
  if (turn == 0) return;
  for (const Node* node : EventSystem::RaycastInterface(Input::PointerPosition())) {
    if (auto* list = node->GetComponentInParent<RecyclingList>(); list && list->IsScrollEnabled()) {
      list->SetPosition(list->Position() - turn * WheelStep);
      return;
    }
  }
}

void LevelEditorInput::ProcessKeyboard() {
  // Keys typed into a field are the field's: Backspace there deletes a character, never a prop.
  if (_shop->IsEditingText() || _files->IsEditingText()) return;
  // Button 0 answers to key "1", and buttons after the ninth have no key.
  for (int i = 0; i < std::min(_brushes->BrushesCount(), 9); ++i) {
    if (Input::WasKeyPressed(std::to_string(i + 1))) _brushes->SwitchActiveButton(i);
  }
  const bool control = Input::IsKeyHeld("left ctrl") || Input::IsKeyHeld("right ctrl");
  // Comes before the check for selected props, since undoing a fill needs none.
  if (control && Input::WasKeyPressed("z")) _brushes->UndoFill();
  const std::vector<LevelEditorPropView*> selected = _props->SelectedViews();
  if (selected.empty()) return;
  if (Input::WasKeyPressed("delete") || Input::WasKeyPressed("backspace") || Input::WasKeyPressed("c")) {
    _props->DeleteProps(selected);
    // The deleted views must not reach the arrow keys below.
    return;
  }
  const std::pair<std::string_view, Direction> arrows[]{
      {"left", Direction::Left}, {"right", Direction::Right}, {"up", Direction::Up}, {"down", Direction::Down}};
  for (const auto& [key, direction] : arrows) {
    if (!Input::WasKeyPressed(key)) continue;
    for (LevelEditorPropView* view : selected) view->RotateProp(direction);
  }
}

// The raycast may also hit nodes of other layers; only those on the UI layer keep a press from the
// field.
bool LevelEditorInput::IsOverInterface(Vec2 pixel) const {
  return std::ranges::any_of(EventSystem::RaycastInterface(pixel),
                             [](const Node* node) { return node->GetLayer() == Layer::UI; });
}

// Needs a followed press, as it measures from where that began. A distance of exactly the
// threshold counts as a drag.
bool LevelEditorInput::IsDrag(Vec2 pixel) const { return glm::distance(pixel, _press->Start) >= DragThresholdPixels; }

Vector2i LevelEditorInput::CellAt(Vec2 pixel) const {
  return Grid::WorldToCell(_camera->ScreenPointToRay(pixel).AtHeight(0));
}

void LevelEditorInput::ProcessPointer() {
  const Vec2 pixel = Input::PointerPosition();
  if (!_press) {
    // Both at once: the other button is followed.
    const bool secondary = Input::WasSecondaryPressed();
    // A press that begins on the interface is not followed, even if the pointer later slides onto
    // the field. StartCell is fixed now, before a drag can move the camera.
    if ((secondary || Input::WasPointerPressed()) && !IsOverInterface(pixel))
      _press = Press{.Secondary = secondary, .Start = pixel, .StartCell = CellAt(pixel)};
    return;
  }
  const bool held = _press->Secondary ? Input::IsSecondaryHeld() : Input::IsPointerHeld();
  // Once it has a kind, a press stays a drag even when the pointer comes back to its start.
  if (_press->Kind != Drag::None) {
    if (held) {
      ContinueDrag(*_press, pixel);
    } else {
      // The frame of the release does not continue the drag, so the result is that of the last
      // frame in which the button was held.
      EndDrag(*_press);
      _press.reset();
    }
    return;
  }
  if (!held) {
    // The click counts where the button went down, not where it came up. A secondary press without
    // a drag does nothing.
    if (!_press->Secondary) Click(_press->Start);
    _press.reset();
    return;
  }
  if (IsDrag(pixel)) {
    StartDrag(*_press);
    // Continued at once, so the way covered before the threshold is not lost.
    ContinueDrag(*_press, pixel);
  }
}

void LevelEditorInput::Click(Vec2 pixel) {
  const Vector2i cell = CellAt(pixel);
  if (LevelEditorPropView* view = _props->ViewAt(cell)) {
    _propsList->DeselectElement();
    // A click on the only selected prop turns it; on one of several, or on an unselected one, it
    // leaves just that prop selected.
    if (view->IsSelected() && _props->SelectedViews().size() < 2) {
      view->RotateProp();
    } else {
      LevelEditorPropView* const only[]{view};
      _props->SelectViews(only);
    }
    return;
  }
  _props->DeselectViews();
  if (PropsSelectorElement* element = _propsList->SelectedElement()) _props->TryCreatePropAt(element->Prop(), cell);
}

void LevelEditorInput::StartDrag(Press& press) {
  if (press.Secondary) {
    // The secondary button fills when a brush is chosen and otherwise pans.
    press.Kind = _brushes->IsBrushSelected() ? Drag::Fill : Drag::Pan;
    press.CameraStart = _camera->GetNode().Position();
    return;
  }
  if (_brushes->IsBrushSelected()) {
    // The stroke starts on the cell where it was pressed.
    press.Kind = Drag::Paint;
    _brushes->DrawMainMode(press.StartCell);
    press.LastCell = press.StartCell;
    return;
  }
  LevelEditorPropView* view = _props->ViewAt(press.StartCell);
  if (!view) {
    press.Kind = Drag::Select;
    _propsList->DeselectElement();
    _selectionBox->StartDrawSelectionBox(press.Start);
    return;
  }
  press.Kind = Drag::MoveProps;
  // Grabbing an unselected prop makes it the whole selection; grabbing a selected one takes the
  // others along.
  if (!view->IsSelected()) {
    LevelEditorPropView* const only[]{view};
    _props->SelectViews(only);
  }
  _moved.clear();
  // The grabbed prop is moved first. Each view is kept with the cell it started from, so every
  // frame places it from there and no error adds up.
  _moved.emplace_back(view, view->Cell());
  for (LevelEditorPropView* selected : _props->SelectedViews()) {
    if (selected != view) _moved.emplace_back(selected, selected->Cell());
  }
}

void LevelEditorInput::ContinueDrag(Press& press, Vec2 pixel) {
  switch (press.Kind) {
    case Drag::Paint: {
      // Every cell between this frame's and the last, so that a quick stroke leaves no gaps.
      const Vector2i to = CellAt(pixel);
      const Vector2i from = press.LastCell.value_or(to);
      // The longer axis sets the number of steps. From (0, 0) to (3, 1) there are three, drawing
      // (1, 0), (2, 1) and (3, 1); the starting cell was drawn before.
      const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
      for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        _brushes->DrawMainMode({RoundToInt(std::lerp(static_cast<float>(from.X), static_cast<float>(to.X), t)),
                                RoundToInt(std::lerp(static_cast<float>(from.Y), static_cast<float>(to.Y), t))});
      }
      if (steps == 0) _brushes->DrawMainMode(to);
      press.LastCell = to;
      break;
    }
    case Drag::Fill:
      _brushes->DrawFillMode(press.StartCell, CellAt(pixel));
      break;
    case Drag::Pan: {
      // Reckoned from the position at the start of the drag, not the last frame's. The camera goes
      // against the pointer, screen y moves it along z, and its height stays.
      const Vec3 start = press.CameraStart;
      _camera->GetNode().SetPosition({start.x + (press.Start.x - pixel.x) * Sensitivity, start.y,
                                      start.z + (press.Start.y - pixel.y) * Sensitivity});
      break;
    }
    case Drag::MoveProps: {
      // Pressed in (2, 3) with the pointer now in (5, 3), the offset is (3, 0), and a prop that
      // began in (1, 1) goes to (4, 1).
      const Vector2i offset = CellAt(pixel) - press.StartCell;
      for (const auto& [view, from] : _moved) {
        // Keys still work during a drag, so a prop may have been deleted since it was grabbed.
        if (LevelEditorPropView* alive = view.Get()) alive->MoveToCell(from + offset);
      }
      break;
    }
    case Drag::Select: {
      // The props under the spanned cells, and only those, as the rectangle grows and shrinks.
      const Vector2i to = CellAt(pixel);
      // Min and max allow dragging in any direction, and the added 1 makes the upper end
      // exclusive: from (4, 2) to (1, 2) spans x 1 to 5 and y 2 to 3, which is four cells.
      const CellBounds spanned{{std::min(press.StartCell.X, to.X), std::min(press.StartCell.Y, to.Y)},
                               {std::max(press.StartCell.X, to.X) + 1, std::max(press.StartCell.Y, to.Y) + 1}};
      std::vector<LevelEditorPropView*> under;
      for (const auto& view : _props->PropViews()) {
        if (view->Cells().Overlaps(spanned)) under.push_back(view.Get());
      }
      _props->SelectViews(under);
      break;
    }
    case Drag::None:
      break;
  }
}

// Painting, panning and moving took effect as they went, so only a fill has to be committed and
// the selection box taken down.
void LevelEditorInput::EndDrag(Press& press) {
  if (press.Kind == Drag::Fill) _brushes->DrawFillModeCommit();
  if (press.Kind == Drag::Select) _selectionBox->StopDrawSelectionBox();
  _moved.clear();
}

}  // namespace Kelvane::Tools
