/*
 * Logs the names of the open panels, or loads the tab bar and shows it once loading has finished,
 * while the menu closes.
 */
#include "tools/debug/pages/panels_entry.hpp"

#include "core/panels/panel.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/panels/tab_bar/tab_bar_panel.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

namespace {

Task<> OpenTabBar(Core::IPanelOf<Core::TabBarPanel>* tabBar) {
  const Ref<Core::TabBarPanel> panel = co_await tabBar->LoadPanel();
  panel->Show();
}

}  // namespace

DebugEntryResult PanelsEntry::Draw(Utilities::Prefs&) {
  if (GUITools::Button("Print opened panels and popups")) {
    for (const Ref<Core::Panel>& panel : _panels.Panels()) Log::Info("Panel: " + panel->GetNode().Name());
  }
  // The button comes first in the condition, so it is drawn even while the tab bar is showing; a
  // press then does nothing.
  if (GUITools::Button("Open the tab bar") && !_tabBar.IsShowing()) {
    OpenTabBar(&_tabBar).Forget();
    return DebugEntryResult::Close;
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
