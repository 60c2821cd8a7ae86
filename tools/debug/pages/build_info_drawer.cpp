/*
 * Draws the shared build record as read-only rows, followed by its submodules. The version comes
 * first because it is shown even for a record that is not valid; the other rows need a valid one.
 */
#include "tools/debug/pages/build_info_drawer.hpp"

#include "core/common/build_info.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult BuildInfoDrawer::Draw(Utilities::Prefs&) {
  const Core::BuildInfo& build = Core::BuildInfo::Info();
  DrawReadOnlyField("Version", build.Version);
  if (!build.IsValid) {
    Label("This build wasn't made by CI");
    return DebugEntryResult::Nothing;
  }
  DrawReadOnlyField("Build Number", std::to_string(build.Number));
  DrawReadOnlyField("Environment", NameOf(build.Environment));
  DrawReadOnlyField("Type", NameOf(build.Type));
  DrawReadOnlyField("Distributor", NameOf(build.Distributor));
  DrawReadOnlyField("Branch", build.Branch);
  DrawReadOnlyField("Commit", build.Commit);
  DrawReadOnlyField("Notes", build.Notes);
  DrawReadOnlyField("Run Id", std::to_string(build.RunId));
  DrawReadOnlyField("Built By", build.Actor);

  const std::vector<std::string> submodules = build.Submodules();
  // The heading is left out when the list is empty, so it never stands alone.
  if (!submodules.empty()) Label("Submodules:");
  for (const std::string& submodule : submodules) Label(submodule);
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
