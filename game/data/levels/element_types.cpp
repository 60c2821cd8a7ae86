/*
 * Gives the element enums their names, converts between sizes and cell counts, and sorts types and
 * states into the groups that the game's rules ask about. The groups build on one another:
 * IsResting is part of IsStatic and NotOnRoad, and NotOnRoad is part of CanHitFarmer, so an edit
 * to one list reaches the others. A new type or state belongs to no list until it is added.
 */
#include "game/data/levels/element_types.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Indexed by ElementSize.
constexpr std::array<IVec2, 9> Footprints{{{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {2, 3}}};

template <class T>
bool IsAnyOf(T value, std::initializer_list<T> values) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace

void DescribeEnum(Enum<PropType>& values) {
  values.Add(PropType::None, "None");
  values.Add(PropType::RegularFence, "RegularFence");
  values.Add(PropType::ElectricFence, "ElectricFence");
  values.Add(PropType::Barrier, "Barrier");
  values.Add(PropType::Animal, "Animal");
  values.Add(PropType::Cart, "Cart");
  values.Add(PropType::AI, "AI");
  values.Add(PropType::Puddle, "Puddle");
  values.Add(PropType::Bloodsucker, "Bloodsucker");
}

void DescribeEnum(Enum<SkinName>& values) {
  values.Add(SkinName::Default, "Default");
  values.Add(SkinName::Skin_1, "Skin_1");
  values.Add(SkinName::Skin_2, "Skin_2");
  values.Add(SkinName::Skin_3, "Skin_3");
  values.Add(SkinName::Skin_4, "Skin_4");
  values.Add(SkinName::Skin_5, "Skin_5");
  values.Add(SkinName::Skin_6, "Skin_6");
}

void DescribeEnum(Enum<ElementState>& values) {
  values.Add(ElementState::Idle, "Idle");
  values.Add(ElementState::Swiping, "Swiping");
  values.Add(ElementState::Dizzy, "Dizzy");
  values.Add(ElementState::DizzyStars, "DizzyStars");
  values.Add(ElementState::Shocked, "Shocked");
  values.Add(ElementState::OnRoad, "OnRoad");
  values.Add(ElementState::Waiting, "Waiting");
  values.Add(ElementState::WaitingRoad, "WaitingRoad");
  values.Add(ElementState::WaitingFinishLine, "WaitingFinishLine");
  values.Add(ElementState::InStack, "InStack");
  values.Add(ElementState::Escaped, "Escaped");
  values.Add(ElementState::Shuffling, "Shuffling");
  values.Add(ElementState::Hinted, "Hinted");
  values.Add(ElementState::HitFarmer, "HitFarmer");
  values.Add(ElementState::Chasing, "Chasing");
  values.Add(ElementState::WolfEating, "WolfEating");
  values.Add(ElementState::Eaten, "Eaten");
  values.Add(ElementState::Howling, "Howling");
}

IVec2 ToCells(ElementSize size) {
  const auto index = static_cast<size_t>(size);
  // A negative size becomes a huge unsigned index, so this one comparison catches both ends. The
  // message prints the signed number.
  if (index >= Footprints.size()) throw ArgumentError(fmt::format("size is out of range: {}", static_cast<int>(size)));
  return Footprints[index];
}

// The reverse of ToCells. Orientation counts: {1, 2} is entry 2 and {2, 1} is entry 3. Cells that
// match no footprint, such as {5, 5}, give None rather than an error.
ElementSize ToElementSize(IVec2 cells) {
  const auto found = std::ranges::find(Footprints, cells);
  return found == Footprints.end() ? ElementSize::None : static_cast<ElementSize>(found - Footprints.begin());
}

// AI and Bloodsucker move, but not by a swipe.
bool IsMovable(PropType type) { return IsSwipeable(type) || IsAnyOf(type, {PropType::AI, PropType::Bloodsucker}); }

bool IsSwipeable(PropType type) { return IsAnyOf(type, {PropType::Animal, PropType::Cart}); }

bool IsObstacle(PropType type) {
  using enum PropType;
  return IsAnyOf(type, {RegularFence, ElectricFence, Barrier, Puddle});
}

// Overlaps with NotOnRoad: Shocked and Shuffling are in both, while Hinted and HitFarmer are only
// in the other.
bool IsStatic(ElementState state) {
  using enum ElementState;
  return IsResting(state) || IsAnyOf(state, {Shocked, WaitingRoad, Shuffling, WolfEating, Eaten});
}

bool IsResting(ElementState state) {
  using enum ElementState;
  return IsAnyOf(state, {Idle, Dizzy, DizzyStars});
}

// Not the opposite of OnRoad. States such as WaitingRoad, InStack and Escaped are in neither
// group, so one cannot be replaced by negating the other.
bool NotOnRoad(ElementState state) {
  using enum ElementState;
  return IsResting(state) || IsAnyOf(state, {Swiping, Shocked, Shuffling, Hinted, HitFarmer});
}

bool OnRoad(ElementState state) { return IsAnyOf(state, {ElementState::OnRoad, ElementState::Waiting}); }

// Of the two OnRoad states only Waiting qualifies; an element that is moving along the road does
// not.
bool CanHitFarmer(ElementState state) {
  return (NotOnRoad(state) && state != ElementState::Hinted) || state == ElementState::Waiting;
}

// Compares by the order of the enum's values, so a state inserted before InStack can be hinted
// without any change here. Reordering the enum would change the answer.
bool CanHint(ElementState state) { return state < ElementState::InStack || state == ElementState::HitFarmer; }

}  // namespace Kelvane::Zovavod
