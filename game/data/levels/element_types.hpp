#pragma once

#include "engine/base/math.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

// Level documents and saves store the numbers of these enumerations.

enum class PropType {
  None = 0,
  RegularFence = 1,
  ElectricFence = 2,
  Barrier = 3,
  Animal = 4,
  Cart = 5,
  AI = 6,  ///< The farmer.
  Puddle = 7,
  Bloodsucker = 8,  ///< The wolf.
};
void DescribeEnum(Enum<PropType>& values);

/// A footprint: cells along the element's facing, by cells across it.
enum class ElementSize {
  None = 0,
  OneOnOne = 1,
  OneOnTwo = 2,
  TwoOnOne = 3,
  TwoOnTwo = 4,
  ThreeOnTwo = 5,
  FourOnTwo = 6,
  ThreeOnThree = 7,
  TwoOnThree = 8,
};

enum class SkinName { Default = 0, Skin_1 = 1, Skin_2 = 2, Skin_3 = 3, Skin_4 = 4, Skin_5 = 5, Skin_6 = 6 };
void DescribeEnum(Enum<SkinName>& values);

/// What a movable is doing. The rules set it and the views follow it.
enum class ElementState {
  Idle = 0,
  Swiping = 1,     ///< Walking inside the paddock; also the walk of the farmer and the wolf.
  Dizzy = 2,       ///< Knocked while standing; the angry farmer.
  DizzyStars = 3,  ///< Stunned by its own bump; the knocked-out wolf.
  Shocked = 4,
  OnRoad = 5,
  Waiting = 6,  ///< Held up on the road.
  WaitingRoad = 7,
  WaitingFinishLine = 8,
  InStack = 9,
  Escaped = 10,  ///< Merged with its partner.
  Shuffling = 11,
  Hinted = 12,
  HitFarmer = 13,
  Chasing = 14,
  WolfEating = 15,
  Eaten = 16,
  Howling = 17,
};
void DescribeEnum(Enum<ElementState>& values);

/// The length (x) and width (y) of a footprint, in cells.
IVec2 ToCells(ElementSize size);
/// The footprint of that length and width, or None.
ElementSize ToElementSize(IVec2 cells);

bool IsMovable(PropType type);
/// Animals and carts: what the player swipes.
bool IsSwipeable(PropType type);
/// Fences, barriers and puddles.
bool IsObstacle(PropType type);

bool IsStatic(ElementState state);
/// Standing in the paddock, free to be swiped within a moment.
bool IsResting(ElementState state);
bool NotOnRoad(ElementState state);
bool OnRoad(ElementState state);
bool CanHitFarmer(ElementState state);
bool CanHint(ElementState state);

}  // namespace Kelvane::Zovavod
