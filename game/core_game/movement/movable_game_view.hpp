#pragma once

#include "game/data/levels/direction.hpp"

namespace Kelvane {
class Animator;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// How a movable is shown, as its mover drives it: its clips, its facing and its dust.
class IMovableGameView {
 public:
  virtual ~IMovableGameView() = default;

  virtual Animator& GetAnimator() const = 0;
  /// Faces against the model's direction, on the same cells: the node moves to the other end of the body.
  virtual void TurnToOppositeDirection() = 0;
  virtual void TurnToDirection(Direction direction) = 0;
  virtual void SetDustActive(bool isActive) = 0;
  /// While off, no state raises dust.
  virtual void SetActiveDustObject(bool isActive) = 0;
};

}  // namespace Kelvane::Zovavod
