#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/describe/type.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// The kinds of small views that fly across the farm's screens.
enum class FlyingElementType {
  DecreasingStar = 0,
  IncreasingStar = 1,
  BuildingFinished = 2,
  NewLocation = 3,
  ShowChestRewards = 4,
  HideChestRewards = 5,
  IncreasingRocket = 6,
  IncreasingRewardsProgress = 7,
  IncreasingHorseShoe = 8,
  ShowCollectionCards = 9,
  HideCollectionCards = 10,
  ShowExchangeCards = 11,
  HideExchangeCards = 12,
  ShowClaimWildCards = 13,
  HideClaimWildCards = 14,
};
void DescribeEnum(Enum<FlyingElementType>& values);

/// How one kind flies. The curves run over the flight's time from 0 to 1.
struct FlyConfig {
  static void Describe(Kelvane::Type<FlyConfig>& type);

  FlyingElementType Type = FlyingElementType::DecreasingStar;
  /// Instantiated for each element.
  Utilities::AssetReference ViewTemplate;
  /// The share of the way from the start to the target; it may overshoot.
  Curve SpeedCurve;
  /// Added to x.
  Curve MoveXCurve;
  /// Seconds, of one element.
  float Duration = 1;
  /// Seconds before each element starts moving.
  float Delay = 0;
  /// Seconds; the spacing of the elements is this, capped by the duration, shared out among them.
  float NextDelay = 0;
  /// Seconds that an element stays after arriving.
  float DestroyDelay = 0;
  /// Of the scatter around the start of every element but the first.
  float circleRadius = 0;
  bool UseThresholdY = false;
  /// The largest drop for which `MoveYCurve` still applies; flights that go up or level always have it.
  float ThresholdY = 0;
  /// Added to y.
  Curve MoveYCurve;
  /// Played as each element appears.
  std::string StartSoundFx;
  /// Played near each element's arrival, `EndSoundFxDelayOffset` seconds before its end. May be empty.
  std::string EndSoundFx;
  float EndSoundFxDelayOffset = 0;
};

/// Every kind's flight, as a document.
class FlyAnimationConfigsContainer {
 public:
  static void Describe(Type<FlyAnimationConfigsContainer>& type);

  /// The first row of the kind. Throws when there is none.
  const FlyConfig& GetConfigByType(FlyingElementType type) const;

 private:
  std::vector<FlyConfig> _configs;
};

}  // namespace Kelvane::Zovavod
