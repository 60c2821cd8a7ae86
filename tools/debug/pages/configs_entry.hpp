#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class ConfigSection;
class ConfigService;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// Edits the live configuration sections, and keeps the edits on the device for the next start.
class ConfigsEntry final : public IDebugEntry {
 public:
  explicit ConfigsEntry(Core::ConfigService& configs) : _configs(configs) {}

  std::string Name() const override { return "Configs"; }
  float SortingWeight() const override { return 1; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// True when it was edited.
  bool DrawSection(Core::ConfigSection& section, Utilities::Prefs& prefs);

  Core::ConfigService& _configs;
};

}  // namespace Kelvane::Tools
