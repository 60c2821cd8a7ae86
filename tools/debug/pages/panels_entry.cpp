#include "tools/debug/pages/panels_entry.hpp"

#include "core/panels/panel.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

DebugEntryResult PanelsEntry::Draw(Utilities::Prefs&) {
  if (GUITools::Button("Print opened panels and popups")) {
    for (const Ref<Core::Panel>& panel : _panels.Panels()) Log::Info("Panel: " + panel->GetNode().Name());
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
