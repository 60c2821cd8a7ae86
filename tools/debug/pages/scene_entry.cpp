#include "tools/debug/pages/scene_entry.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"
#include "game/core_game/movement/trajectory_follower.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/test_components.hpp"

namespace Kelvane::Tools {
namespace {

/// A section with a row for each enabled component of the kind, whose button calls the action.
template <class T>
void DrawButtons(const std::string& title, const std::string& button, void (T::*action)()) {
  const Disposable section = GUITools::BeginSection(title);
  const std::vector<T*> members = Roster<T>::All();
  if (members.empty()) GUITools::Label("None in the scenes that are loaded");
  for (std::size_t index = 0; index < members.size(); ++index) {
    const Disposable id = GUITools::BeginId(title + std::to_string(index));
    GUITools::FieldLabel(members[index]->GetNode().Name());
    if (GUITools::Button(button)) (members[index]->*action)();
  }
}

}  // namespace

DebugEntryResult SceneEntry::Draw(Utilities::Prefs&) {
  // Copies: a press may move nodes, but it enables and disables nothing.
  DrawButtons<BoundsChangerDebug>("Bounds changers", "Normalize Scale", &BoundsChangerDebug::NormalizeScale);
  DrawButtons<Zovavod::TrajectoryFollower>("Trajectory followers", "Continue Move",
                                           &Zovavod::TrajectoryFollower::ContinueMove);
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
