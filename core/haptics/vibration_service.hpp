#pragma once

#include <optional>

#include "core/services/service.hpp"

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
  bool Supported() const;

  void PerformHaptic(HapticType type) const { Vibrate(type); }
  void Vibrate(HapticType type, std::optional<float> duration = std::nullopt) const;
  float GetDuration(HapticType type) const;

 private:
  Task<> InitializeAsync() override;

  CommonProfile& _profile;
  bool _hapticsActive = false;
};

}  // namespace Kelvane::Core
