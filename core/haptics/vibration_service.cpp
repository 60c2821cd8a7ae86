/*
 * Turns haptic requests into calls on the host's haptics, gated by one flag. The flag starts false
 * and, once InitializeAsync has subscribed, follows the profile's setting combined with the
 * device's support; while it is false, requests are dropped silently. Durations are milliseconds
 * here and seconds at the host, so they are converted in both directions.
 */
#include "core/haptics/vibration_service.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/prefs.hpp"

namespace Kelvane::Core {
namespace {

// Native values are one lower: Selection, 1 here, becomes 0, and SoftImpact, 9 here, becomes 8.
// Reordering HapticType would therefore change what plays.
HapticPreset ToNativeType(HapticType type) {
  if (type < HapticType::None || type > HapticType::SoftImpact)
    throw ArgumentError(fmt::format("type is out of range: {}", static_cast<int>(type)));
  return static_cast<HapticPreset>(static_cast<int>(type) - 1);
}

}  // namespace

void DescribeEnum(Enum<HapticType>& values) {
  values.Add(HapticType::None, "None");
  values.Add(HapticType::Selection, "Selection");
  values.Add(HapticType::Success, "Success");
  values.Add(HapticType::Warning, "Warning");
  values.Add(HapticType::Failure, "Failure");
  values.Add(HapticType::LightImpact, "LightImpact");
  values.Add(HapticType::MediumImpact, "MediumImpact");
  values.Add(HapticType::HeavyImpact, "HeavyImpact");
  values.Add(HapticType::RigidImpact, "RigidImpact");
  values.Add(HapticType::SoftImpact, "SoftImpact");
}

void VibrationService::Describe(Type<VibrationService>& type) { type.Bases<Service>(); }

bool VibrationService::Supported() const { return Host::Current().Haptics().IsSupported(); }

void VibrationService::Vibrate(HapticType type, std::optional<float> duration) const {
  if (type == HapticType::None || !_hapticsActive) return;
  // GetDuration runs even when a duration is given, since value_or evaluates its argument first. A
  // given 50 is played as 0.05 seconds.
  Host::Current().Haptics().Play(ToNativeType(type), duration.value_or(GetDuration(type)) / 1000);
}

void VibrationService::SetValue(Utilities::Prefs& prefs, HapticType type, float value) {
  prefs.SetFloat(NameOf(type) + "_duration", value);
  prefs.SetString(NameOf(type) + "_duration_temp", fmt::format("{}", value));
}

float VibrationService::GetDuration(HapticType type) const {
  return Host::Current().Haptics().SecondsOf(ToNativeType(type)) * 1000;
}

void VibrationService::SetEnabled(bool enabled) {
  _hapticsActive = enabled;
  Host::Current().Haptics().SetEnabled(enabled);
}

Task<> VibrationService::InitializeAsync() {
  AddDisposer(_profile.Vibrations.Subscribe([this](bool allowed) { SetEnabled(allowed && Supported()); }));
  return {};
}

}  // namespace Kelvane::Core
