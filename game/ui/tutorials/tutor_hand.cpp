/*
 * Plays a pointing hand's tap or drag and fades the hand in and out. Tap and Drag both begin with
 * Appear, which ends the last gesture and starts the fade in. Vanish ends the gesture and fades
 * the hand out.
 */
#include "game/ui/tutorials/tutor_hand.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float PressSeconds = 0.6f;
constexpr float ReleaseSeconds = 0.4f;
constexpr float ReturnSeconds = 0.2f;

}  // namespace

void TutorHand::Describe(Type<TutorHand>& type) {
  type.Bases<Component>();
  type.Field("_hand", &TutorHand::_hand);
  type.Field("_group", &TutorHand::_group);
  type.Field("_dragTime", &TutorHand::_dragTime);
  type.Field("_dragDistance", &TutorHand::_dragDistance);
  type.Field("_fadeTime", &TutorHand::_fadeTime);
}

void TutorHand::Tap(Vec3 local) {
  Appear(local);
  _hand->Play("tap", true).Forget();
}

// Each round takes 0.6 + drag time + 0.4 + 0.2 seconds, 2.2 with a drag time of 1, and ends back
// at the start so that the next one begins there.
void TutorHand::Drag(Vec3 local, Vec3 heading) {
  Appear(local);
  Node& node = GetNode();
  _gesture = Tweens::Sequence(node)
                 .AppendCallback([this] { _hand->Play("press").Forget(); })
                 .AppendInterval(PressSeconds)
                 .Append(Tweens::LocalMove(node, local + heading * _dragDistance, _dragTime))
                 .AppendCallback([this] { _hand->Play("release").Forget(); })
                 .AppendInterval(ReleaseSeconds)
                 .Append(Tweens::LocalMove(node, local, ReturnSeconds))
                 .SetLoops(Tween::Forever);
}

void TutorHand::Vanish() {
  _shown = false;
  _gesture.Kill();
  _fade.Kill();
  _fade = Tweens::Fade(*_group, 0, _fadeTime);
}

void TutorHand::Appear(Vec3 local) {
  _shown = true;
  // Killed before the position is set, or the old drag's move would carry the hand away from the
  // new spot.
  _gesture.Kill();
  GetNode().SetLocalPosition(local);
  _fade.Kill();
  _fade = Tweens::Fade(*_group, 1, _fadeTime);
}

}  // namespace Kelvane::Zovavod
