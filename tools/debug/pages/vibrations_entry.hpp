#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class VibrationService;
}

namespace Kelvane::Tools {

/// Tries each haptic at its own length, a second, or a typed one, which is kept until it is reset.
class VibrationsEntry final : public IDebugEntry {
 public:
  explicit VibrationsEntry(Core::VibrationService& vibrations) : _vibrations(vibrations) {}

  /// Of the buttons of a type's row.
  static constexpr float BoxHeight = 50;
  static constexpr float DefaultWidth = 100;
  static constexpr float SecondWidth = 30;
  static constexpr float CustomWidth = 60;
  static constexpr float EditWidth = 45;

  std::string Name() const override { return "Vibrations"; }
  float SortingWeight() const override { return 2; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  Core::VibrationService& _vibrations;
};

}  // namespace Kelvane::Tools
