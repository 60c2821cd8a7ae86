#pragma once

#include <optional>

#include "core/services/service.hpp"

namespace Kelvane::Utilities {
class Prefs;
}  // namespace Kelvane::Utilities

namespace Kelvane::Core {

class CommonProfile;

enum class HapticType {
  None,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};
void DescribeEnum(Enum<HapticType>& values);

/// Plays haptics, when the player allows them and the device has them. Durations are milliseconds.
class VibrationService final : public Service {
 public:
  explicit VibrationService(CommonProfile& profile) : _profile(profile) {}
  static void Describe(Type<VibrationService>& type);

  bool Enabled() const { return _hapticsActive; }
  /// Keeps the value and sets the haptics library's own switch to it.
  void SetEnabled(bool enabled);
  bool Supported() const;

  void PerformHaptic(HapticType type) const { Vibrate(type); }
  void Vibrate(HapticType type, std::optional<float> duration = std::nullopt) const;
  void PerformVibrate(HapticType type, int64_t duration) const { Vibrate(type, static_cast<float>(duration)); }
  float GetDuration(HapticType type) const;

  /// A length to try the type at, kept as a number under "{type}_duration" and as its text under
  /// "{type}_duration_temp", the text of the field that edits it.
  static void SetValue(Utilities::Prefs& prefs, HapticType type, float value);
  void SetDefault(Utilities::Prefs& prefs, HapticType type) const { SetValue(prefs, type, GetDuration(type)); }

 private:
  Task<> InitializeAsync() override;

  CommonProfile& _profile;
  bool _hapticsActive = false;
};

}  // namespace Kelvane::Core
