#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class PanelHelper;
class TabBarPanel;
template <class TPanel>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// Tells which panels are open, and opens the tab bar, which nothing in the game opens yet.
class PanelsEntry final : public IDebugEntry {
 public:
  PanelsEntry(Core::PanelHelper& panels, Core::IPanelOf<Core::TabBarPanel>& tabBar)
      : _panels(panels), _tabBar(tabBar) {}

  std::string Name() const override { return "Panels Tools"; }
  float SortingWeight() const override { return 1.13f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  Core::PanelHelper& _panels;
  Core::IPanelOf<Core::TabBarPanel>& _tabBar;
};

}  // namespace Kelvane::Tools
