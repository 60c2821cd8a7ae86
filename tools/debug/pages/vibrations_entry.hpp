#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class VibrationService;
}

namespace Kelvane::Tools {

/// Tries each haptic at its own length, a second, or a typed one.
class VibrationsEntry final : public IDebugEntry {
 public:
  explicit VibrationsEntry(Core::VibrationService& vibrations) : _vibrations(vibrations) {}

  std::string Name() const override { return "Vibrations"; }
  float SortingWeight() const override { return 2; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  Core::VibrationService& _vibrations;
};

}  // namespace Kelvane::Tools
