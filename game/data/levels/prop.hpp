#pragma once

#include "game/data/levels/direction.hpp"
#include "game/data/levels/element_types.hpp"
#include "game/data/levels/grid.hpp"

namespace Kelvane::Zovavod {

/// Anything that stands on the field, as plain data. Its scene object is found through the Spawner.
struct Prop {
  static void Describe(Type<Prop>& type);

  /// Collision boxes are this much of their cells, so that neighbours do not touch.
  static constexpr float ColliderShare = 0.95f;

  /// In a document or a save, the centre of the footprint. A spawned movable keeps the centre of its front
  /// two-by-two block here instead; CenterPosition is right for both.
  Vec3 Position{0};
  Zovavod::Direction Direction = Direction::Left;
  ElementSize SizeInt = ElementSize::None;
  Zovavod::PropType PropType = PropType::None;
  int VariantType = 0;
  Zovavod::SkinName SkinName = SkinName::Default;

  /// A spawned movable's index among the movables of its level.
  int Id = -1;
  /// Takes part in collision checks.
  bool IsActive = false;
  /// The collision box, and its centre's offset from Position, while facing Down.
  Vec3 ColliderSize{0};
  Vec3 CenterOffset{0};

  int Length() const { return ToCells(SizeInt).x; }
  int Width() const { return ToCells(SizeInt).y; }
  /// Whether the two are a pair.
  bool Matches(const Prop& other) const {
    return PropType == other.PropType && VariantType == other.VariantType && SkinName == other.SkinName;
  }

  /// Whether two elements are the same but for their variant.
  static bool IsEqual(const Prop& a, const Prop& b);

  /// Sizes the collision box for the kind and footprint.
  void SetupCollider();
  Vec3 CenterPosition() const { return CalculateBounds().Center; }
  Bounds CalculateBounds() const { return CalculateBounds(Position, Direction); }
  /// The collision box that it would have in another place.
  Bounds CalculateBounds(Vec3 position, Zovavod::Direction direction) const;
  /// The cells of its footprint, or the nearest whole ones.
  CellBounds Cells() const;
};

inline bool IsAnimal(const Prop& element) { return element.PropType == PropType::Animal; }

}  // namespace Kelvane::Zovavod
