/*
 * Declares the placements, the config that tunes them, and the interface through which callers ask
 * for a haptic by placement.
 */
#pragma once

#include "core/haptics/vibration_service.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane::Zovavod {

/// The moments of the meta screen that can be felt.
enum class HapticPlacement {
  HudStarsIncrease,
  RankRocketIncrease,
  SpaceLocationDoorOpening,
  BuildingFinishedFlyingDust,
  ChestBoosterFly,
  RewardBoosterFly,
  RewardProgressBarIncrease,
  HorseShoeIncrease
};
// A new placement also needs its name added in the definition.
void DescribeEnum(Enum<HapticPlacement>& values);

struct HapticConfig {
  static void Describe(Type<HapticConfig>& type);

  // Played for a placement that `HapticMap` leaves out, so with an empty map every placement feels
  // the same.
  Core::HapticType DefaultHapticType = Core::HapticType::MediumImpact;
  OrderedMap<HapticPlacement, Core::HapticType> HapticMap;
  /// Seconds to wait first.
  OrderedMap<HapticPlacement, float> ExtraDelayMap;
};

class IHaptic {
 public:
  virtual ~IHaptic() = default;
  virtual Task<> PerformHaptic(HapticPlacement placement) = 0;
};

class ZovavodHaptic final : public Object, public IHaptic {
 public:
  ZovavodHaptic(HapticConfig config, Core::VibrationService& vibration)
      : _config(std::move(config)), _vibration(vibration) {}

  Task<> PerformHaptic(HapticPlacement placement) override;

 private:
  HapticConfig _config;
  // Not owned: it must outlive this object.
  Core::VibrationService& _vibration;
};

}  // namespace Kelvane::Zovavod
