#pragma once

#include "tools/debug/configs/config_section_drawer.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class ConfigService;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// Edits the live configuration sections, and keeps the edits on the device for the next start.
class ConfigsEntry final : public IDebugEntry {
 public:
  ConfigsEntry(Core::ConfigService& configs, std::vector<IConfigSectionDrawer*> drawers)
      : _configs(configs), _drawers(std::move(drawers)) {}

  std::string Name() const override { return "Configs"; }
  float SortingWeight() const override { return 1; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// True when it was edited.
  bool DrawSection(Core::ConfigSection& section, Utilities::Prefs& prefs);

  Core::ConfigService& _configs;
  std::vector<IConfigSectionDrawer*> _drawers;
};

}  // namespace Kelvane::Tools
