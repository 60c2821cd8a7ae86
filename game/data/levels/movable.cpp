/*
 * Stores a movable's progress on top of its Prop fields, and prepares it for saving or puts it
 * back where it started. CopyForSave and ReturnToStart both leave the collider empty, which marks
 * a position as the centre of the footprint.
 */
#include "game/data/levels/movable.hpp"

#include "game/data/levels/stored_vector.hpp"

namespace Kelvane::Zovavod {
namespace {

struct StoredState {
  static void Describe(Type<StoredState>& type) {
    type.Field("PreviousValue", &StoredState::PreviousValue);
    type.Field("Value", &StoredState::Value);
  }

  ElementState PreviousValue = ElementState::Idle;
  ElementState Value = ElementState::Idle;
};

}  // namespace

void Movable::Describe(Type<Movable>& type) {
  const auto getState = [](const Movable& movable) {
    return StoredState{movable.ElementState.PreviousValue(), movable.State()};
  };
  // Only the current state is restored; the stored previous value is not passed on.
  const auto setState = [](Movable& movable, StoredState stored) { movable.ElementState.Set(stored.Value); };
  type.Bases<Prop>();
  type.Field("SwipeValue", &Movable::SwipeValue);
  type.Field("IsMoving", &Movable::IsMoving);
  type.Field("Path", &Movable::Path);
  StoredVectorField(type, "StartPosition", &Movable::StartPosition);
  type.Field("StartDirection", &Movable::StartDirection);
  type.Property("ElementState", getState, setState);
}

std::shared_ptr<Movable> Movable::CopyForSave() const {
  const auto copy = std::make_shared<Movable>(*this);
  // The wolf's box is not centred on his footprint, so the footprint is measured from the front block.
  const float frontOffset = ColliderSize == Vec3{0} ? 0 : Grid::CellSize / 2 * static_cast<float>(Length() - 2);
  // With a length of 4 the position moves back by one cell, and with a length of 2 it stays.
  copy->Position = Position - ToVector3(Direction) * frontOffset;
  // Cleared only after the offset was worked out from it. Copying the copy again then shifts
  // nothing.
  copy->ColliderSize = Vec3{0};
  copy->CenterOffset = Vec3{0};
  copy->IsActive = false;
  return copy;
}

// The element's state and swipe value stay as they are.
void Movable::ReturnToStart() {
  Position = StartPosition;
  Direction = StartDirection;
  ColliderSize = Vec3{0};
  CenterOffset = Vec3{0};
  Path.reset();
}

}  // namespace Kelvane::Zovavod
