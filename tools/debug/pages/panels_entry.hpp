#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class PanelHelper;
}

namespace Kelvane::Tools {

/// Tells which panels are open.
class PanelsEntry final : public IDebugEntry {
 public:
  explicit PanelsEntry(Core::PanelHelper& panels) : _panels(panels) {}

  std::string Name() const override { return "Panels Tools"; }
  float SortingWeight() const override { return 1.13f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  Core::PanelHelper& _panels;
};

}  // namespace Kelvane::Tools
