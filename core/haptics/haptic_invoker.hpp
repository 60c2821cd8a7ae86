#pragma once

#include "core/haptics/vibration_service.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {

/// Plays one haptic on demand.
class HapticInvoker : public Component {
 public:
  static void Describe(Type<HapticInvoker>& type);
  void Construct(VibrationService& service) { _service = &service; }

  void InvokeHaptic() const { _service->Vibrate(_type); }

 private:
  HapticType _type = HapticType::LightImpact;
  VibrationService* _service = nullptr;
};

/// Plays it at each click of its node's button.
class ButtonHapticInvoker final : public HapticInvoker {
 protected:
  void Awake() override;
};

/// The older element for a button's haptic, which `ButtonHapticInvoker` replaces. It refuses to start without a type.
class Haptic final : public Component {
 public:
  static void Describe(Type<Haptic>& type);
  void Construct(VibrationService& service) { _service = &service; }

 protected:
  void Start() override;

 private:
  HapticType _type = HapticType::LightImpact;
  VibrationService* _service = nullptr;
};

}  // namespace Kelvane::Core
