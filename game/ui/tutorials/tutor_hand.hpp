#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class CanvasGroup;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The hand of the tutorials, in the level and on the farm: it taps on a spot of its parent or drags from it, over and
/// over, and fades in and out.
class TutorHand final : public Component {
 public:
  static void Describe(Type<TutorHand>& type);

  /// Taps there.
  void Tap(Vec3 local);
  /// Presses there, drags along the heading (a unit vector of the parent's space) and lets go.
  void Drag(Vec3 local, Vec3 heading);
  /// Fades out and stops.
  void Vanish();
  bool IsShown() const { return _shown; }

 private:
  void Appear(Vec3 local);

  Ref<SkeletonAnimation> _hand;
  Ref<CanvasGroup> _group;
  float _dragTime = 1;
  /// In canvas units.
  float _dragDistance = 240;
  float _fadeTime = 0.2f;

  Tween _gesture;
  Tween _fade;
  bool _shown = false;
};

}  // namespace Kelvane::Zovavod
