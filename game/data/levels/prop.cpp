/*
 * Describes an element for documents and saves, and derives its collision box and grid cells from
 * its kind, size and direction. SetupCollider fills ColliderSize and CenterOffset, which
 * CalculateBounds turns to the direction asked for; CenterPosition and Cells build on that result.
 */
#include "game/data/levels/prop.hpp"

#include "game/data/levels/game_constants.hpp"
#include "game/data/levels/stored_vector.hpp"

namespace Kelvane::Zovavod {

void Prop::Describe(Type<Prop>& type) {
  const auto getSize = [](const Prop&) { return StoredVector{}; };
  const auto setSize = [](Prop& prop, StoredVector size) {
    // Equality holds only for whole components from 0 to MaxLevelSize: 2.5 is changed by the
    // rounding and -1 by the clamp, so both end as None.
    const bool isWhole =
        size.ToVec3() == glm::round(glm::clamp(size.ToVec3(), Vec3{0}, Vec3{GameConstants::MaxLevelSize}));
    prop.SizeInt = isWhole ? ToElementSize({size.X, size.Y}) : ElementSize::None;
  };
  StoredVectorField(type, "pos", &Prop::Position);
  type.Property("Size", getSize, setSize).Obsolete();
  type.Field("dir", &Prop::Direction);
  type.Field("sz", &Prop::SizeInt);
  type.Field("tpe", &Prop::PropType);
  // The key "Id" holds the variant. The member Id, an index given at run time, is not described.
  type.Field("Id", &Prop::VariantType);
  type.Field("skn", &Prop::SkinName);
}

bool Prop::IsEqual(const Prop& a, const Prop& b) {
  const auto traits = [](const Prop& prop) {
    return std::tuple(prop.Direction, prop.Id, prop.SizeInt, prop.PropType, prop.SkinName);
  };
  return traits(a) == traits(b) && IsSamePoint(a.Position, b.Position);
}

void Prop::SetupCollider() {
  constexpr float CellShare = ColliderShare * Grid::CellSize;
  constexpr float Height = 1.9f;
  ColliderSize = {CellShare * static_cast<float>(Width()), Height, CellShare * static_cast<float>(Length())};
  CenterOffset = Vec3{0};
  if (!IsMovable(PropType)) return;
  // The offset runs from the centre of the front block to that of the whole footprint: a length of
  // 4 with a front of 2 gives one cell.
  const int frontLength = PropType == PropType::Bloodsucker ? 3 : 2;
  CenterOffset.z = Grid::CellSize / 2 * static_cast<float>(Length() - frontLength);
}

// The box lies behind the position, against the direction. Before SetupCollider the offset is
// zero, so the centre is the position itself.
Bounds Prop::CalculateBounds(Vec3 position, Zovavod::Direction direction) const {
  const Vec3 size = IsVertical(direction) ? ColliderSize : Vec3{ColliderSize.z, ColliderSize.y, ColliderSize.x};
  return {position - ToVector3(direction) * CenterOffset.z, size};
}

CellBounds Prop::Cells() const {
  const Vector2i size = IsVertical(Direction) ? Vector2i{Length(), Width()} : Vector2i{Width(), Length()};
  // Steps back from the centre by half of size - 1 cells: 1.5 cells along a side of 4, half a cell
  // along a side of 2.
  const Vec3 firstCellCenter = CenterPosition() - Grid::CellToWorld(size - Vector2i{1, 1}) * 0.5f;
  const Vector2i min = Grid::WorldToCell(firstCellCenter);
  // The upper corner is one past the last cell: from 3 with a size of 2, the cells are 3 and 4 and
  // the corner is 5.
  return {min, min + size};
}

}  // namespace Kelvane::Zovavod
