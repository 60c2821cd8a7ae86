/*
 * Turns a `CurvedMotion` into a tween that moves or scales a node. Both public functions pass
 * their two ends and a setter to one helper, which bends a steady progress from 0 to 1 by the
 * motion's curves, and then put the delay on its tween.
 */
#include "core/refill/tween_animation.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {
namespace {

Tween Follow(Node& item, Vec2 from, Vec2 to, const CurvedMotion& motion, std::function<void(Vec2)> apply) {
  return Tweens::Value(
             item, 0.f, 1.f, motion.Duration,
             [=](float progress) {
               // With x going from 0 to 100 and a speed curve that gives 0.5 at progress 0.2, x is
               // then 50 plus `XCurve` at 0.5. The linear ease leaves the pace to the speed curve
               // alone.
               const float factor = motion.SpeedCurve.Keys.empty() ? progress : motion.SpeedCurve.Evaluate(progress);
               apply(Lerp(from, to, factor) + Vec2(motion.XCurve.Evaluate(factor), motion.YCurve.Evaluate(factor)));
             })
      .SetEase(Ease::Linear);
}

}  // namespace

void CurvedMotion::Describe(Type<CurvedMotion>& type) {
  type.Field("Duration", &CurvedMotion::Duration);
  type.Field("SpeedCurve", &CurvedMotion::SpeedCurve);
  type.Field("XCurve", &CurvedMotion::XCurve);
  type.Field("YCurve", &CurvedMotion::YCurve);
}

Tween TweenAnimation::MoveItem(Node& item, Vec2 fromPosition, Vec2 targetPosition, const CurvedMotion& motion,
                               float delay) {
  return Follow(item, fromPosition, targetPosition, motion,
                [&item](Vec2 position) { item.SetLocalPosition({position, 0}); })
      .SetDelay(delay);
}

Tween TweenAnimation::ScaleItem(Node& item, Vec2 startScale, Vec2 targetScale, const CurvedMotion& motion,
                                float delay) {
  return Follow(item, startScale, targetScale, motion, [&item](Vec2 scale) { item.SetLocalScale({scale, 1}); })
      .SetDelay(delay);
}

}  // namespace Kelvane::Core
