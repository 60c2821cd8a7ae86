/*
 * Turns haptic presets into journal entries, with one table giving both the name and the usual
 * length of each.
 */
#include "engine/host/haptics.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/math.hpp"
#include "engine/host/journal.hpp"

namespace Kelvane {
namespace {

struct Pattern {
  const char* Name;
  float Seconds;
};

// Indexed by the value of HapticPreset, so the rows must keep the enum's order. None is -1 and has
// no row, hence the checks before each lookup.
constexpr std::array<Pattern, 9> Patterns{{{"Selection", 0.02f},
                                           {"Success", 0.2f},
                                           {"Warning", 0.25f},
                                           {"Failure", 0.4f},
                                           {"LightImpact", 0.03f},
                                           {"MediumImpact", 0.06f},
                                           {"HeavyImpact", 0.12f},
                                           {"RigidImpact", 0.03f},
                                           {"SoftImpact", 0.1f}}};

}  // namespace

float DesktopHaptics::SecondsOf(HapticPreset preset) const {
  return preset == HapticPreset::None ? 0 : Patterns.at(size_t(preset)).Seconds;
}

void DesktopHaptics::Play(HapticPreset preset, float seconds) {
  if (!_enabled || preset == HapticPreset::None) return;
  // The length is the caller's, not the table's: 0.04 seconds becomes 40.
  _journal.Write({{"preset", Patterns.at(size_t(preset)).Name}, {"ms", RoundToInt(seconds * 1000)}});
}

}  // namespace Kelvane
