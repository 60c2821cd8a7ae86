#include "tools/debug/pages/scene_entry.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/test_components.hpp"

namespace Kelvane::Tools {

DebugEntryResult SceneEntry::Draw(Utilities::Prefs&) {
  const Disposable section = GUITools::BeginSection("Bounds changers");
  // A copy: a press may move nodes, but it enables and disables nothing.
  const std::vector<BoundsChangerDebug*> changers = Roster<BoundsChangerDebug>::All();
  if (changers.empty()) GUITools::Label("None in the scenes that are loaded");
  for (std::size_t index = 0; index < changers.size(); ++index) {
    const Disposable id = GUITools::BeginId(std::to_string(index));
    GUITools::FieldLabel(changers[index]->GetNode().Name());
    if (GUITools::Button("Normalize Scale")) changers[index]->NormalizeScale();
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
