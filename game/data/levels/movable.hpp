#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/reactive_property.hpp"
#include "game/data/levels/path.hpp"
#include "game/data/levels/prop.hpp"

namespace Kelvane::Zovavod {

/// A reactive property that also knows the value it had before its last change.
template <class T>
class ReactivePropertyCache : public ReactiveProperty<T> {
 public:
  ReactivePropertyCache() = default;
  ReactivePropertyCache(const ReactivePropertyCache&) = default;
  ReactivePropertyCache& operator=(const ReactivePropertyCache&) = delete;

  T PreviousValue() const { return _previous; }

  void Set(T value) {
    if (value == this->Value()) return;
    _previous = this->Value();
    ReactiveProperty<T>::Set(value);
  }

 private:
  T _previous{};
};

/// An animal, a cart, the farmer or the wolf.
struct Movable : Prop {
  static void Describe(Type<Movable>& type);

  Movable() = default;
  /// An idle movable that starts where the element stands.
  explicit Movable(const Prop& element) : Prop(element), StartPosition(Position), StartDirection(Direction) {}

  /// The place, as the centre of its footprint, to which a revive returns it.
  Vec3 StartPosition{0};
  Zovavod::Direction StartDirection = Direction::Left;
  ReactivePropertyCache<Zovavod::ElementState> ElementState;
  /// Only carried along in saves.
  float SwipeValue = 0;
  bool IsMoving = false;
  std::optional<Zovavod::Path> Path;

  Zovavod::ElementState State() const { return ElementState.Value(); }
  /// See Path::GetPathLength.
  float RoadLeft() const { return Path ? Path->GetPathLength(CenterPosition()) : 0; }
  /// A copy for a save: it stands at the centre of its footprint, as the elements of a document do.
  std::shared_ptr<Movable> CopyForSave() const;
  /// Puts it in its start place, as an element that has not been spawned yet.
  void ReturnToStart();
};

using Movables = std::vector<std::shared_ptr<Movable>>;

/// The element as the movable that it is, or null for an obstacle.
inline Movable* AsMovable(Prop* element) {
  return element && IsMovable(element->PropType) ? static_cast<Movable*>(element) : nullptr;
}

/// The first that passes the test, or null.
template <class Predicate>
std::shared_ptr<Movable> FindFirst(const Movables& movables, Predicate test) {
  const auto found = std::ranges::find_if(movables, test);
  return found == movables.end() ? nullptr : *found;
}

}  // namespace Kelvane::Zovavod
