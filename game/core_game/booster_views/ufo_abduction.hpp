#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "game/data/levels/element_types.hpp"

namespace Kelvane::Zovavod {

class LevelAnimal;
class MapPointLocker;

/// An animal's side of being lifted into the saucer.
class UfoAbduction final : public Component {
 public:
  void Construct(MapPointLocker& mapPointLocker) { _mapPointLocker = &mapPointLocker; }

  /// Stops the animal and makes it Hinted at once, and shortly after shrinks it into the point.
  void UfoCollect(Vec3 collectionPoint, float duration);
  /// Stands it on the field again: idle, or on its way if it was taken from the road.
  void UfoAnimationReset();

 private:
  LevelAnimal& Animal() const;

  MapPointLocker* _mapPointLocker = nullptr;
  ElementState _formerState = ElementState::Idle;
  Vec3 _formerPosition{0};
  Tween _sequence;
};

}  // namespace Kelvane::Zovavod
