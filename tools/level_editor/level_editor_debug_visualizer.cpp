/*
 * Outlines on the screen the box that each prop of the field takes up. The constructor registers
 * Draw with the immediate GUI and holds the returned handle, and Draw reads the props and the
 * camera afresh on every call. A box goes from world space through the camera to pixels, then to
 * GUI units, where the rectangle around its corners is drawn.
 */
#include "tools/level_editor/level_editor_debug_visualizer.hpp"

#include <algorithm>

#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"
#include "tools/level_editor/level_editor_input.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/prop_creator.hpp"

namespace Kelvane::Tools {

LevelEditorDebugVisualizer::LevelEditorDebugVisualizer(PropCreator& props, LevelEditorInput& input, ImmediateGui& gui)
    : _props(props), _input(input), _drawing(gui.Add([this] { Draw(); })) {}

void LevelEditorDebugVisualizer::Draw() const {
  const Camera* camera = _input.FieldCamera();
  if (Host::Current().Platform() != RuntimePlatform::Editor || !camera) return;
  const float unitsPerPixel = ImmediateGui::Width / Screen::SafeArea().Size().x;
  for (const Ref<LevelEditorPropView>& view : _props.PropViews()) {
    if (!view) continue;
    const Zovavod::Prop& prop = view->Prop();
    Zovavod::Bounds bounds = prop.CalculateBounds();
    // A prop whose setup gives it no collider is measured by its cells.
    if (glm::all(glm::lessThanEqual(bounds.Size, Vec3(0)))) {
      const Zovavod::CellBounds cells = prop.Cells();
      const Vec3 low = Zovavod::Grid::CellToWorld(cells.Min);
      const Vec3 high = Zovavod::Grid::CellToWorld(cells.Max);
      // Centre and size come from the two opposite corners; abs keeps the size positive whichever
      // way the cell axes run in the world.
      bounds = {(low + high) * 0.5f, glm::abs(high - low)};
    }
    // Starts inside out, so that the first corner sets both ends.
    Vec2 low(FLT_MAX);
    Vec2 high(-FLT_MAX);
    // The box's eight corners, as the camera sees them, in the GUI's units from the top left.
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the number picks a side on one axis: corner 5, binary 101, gives (1, -1, 1).
      const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
      const Vec3 pixel = camera->WorldToScreenPoint(bounds.Center + bounds.Size * 0.5f * sign);
      const Vec2 at = Vec2(pixel.x, float(Screen::Size().y) - pixel.y) * unitsPerPixel;
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    GUITools::OutlineOnScreen({low, high}, {0, 1, 0, 1});
  }
}

}  // namespace Kelvane::Tools
