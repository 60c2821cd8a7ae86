/*
 * Shows one portrait and plays its arrival, slide, merge and hearts as tweens that run on unscaled
 * time. SetGraphic comes first for a new arrival, since it undoes the pose that an earlier merge
 * or hearts effect left; AnimateAppear then works from the tint it has set.
 */
#include "game/core_game/hud/stack_element_view.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Zovavod {

void StackElementView::Describe(Type<StackElementView>& type) {
  type.Bases<Component>();
  type.Field("_image", &StackElementView::_image);
  type.Field("_animalAnimation", &StackElementView::_animalAnimation);
  type.Field("_mergeAnimation", &StackElementView::_mergeAnimation);
  type.Field("_hearts", &StackElementView::_hearts);
  type.Field("_appearFromScale", &StackElementView::_appearFromScale);
  type.Field("_showedToScale", &StackElementView::_showedToScale);
  type.Field("_appearDurationSec", &StackElementView::_appearDurationSec);
  type.Field("_endScale", &StackElementView::_endScale);
  type.Field("_endScaleDurationSec", &StackElementView::_endScaleDurationSec);
  type.Field("_rotateAngle", &StackElementView::_rotateAngle);
  type.Field("_rotateDurationSec", &StackElementView::_rotateDurationSec);
  type.Field("_hintedColor", &StackElementView::_hintedColor);
  type.Field("_hintToColorDurationSec", &StackElementView::_hintToColorDurationSec);
}

void StackElementView::SetGraphic(const Asset<Sprite>& portrait, bool isHinted) {
  _image->SetSprite(portrait.Address());
  _image->Tint = isHinted ? _hintedColor : Color{};
  // AnimateMerge leaves its clip on the tracks and the skeleton's node shifted along X, so both
  // are put back before the view shows another portrait.
  _animalAnimation->ClearTracks();
  _animalAnimation->GetNode().SetLocalPosition(Vec3(0));
  _hearts->SetActive(false);
  GetNode().SetLocalRotation(NoRotation);
}

void StackElementView::AnimateAppear() {
  Node& node = GetNode();
  node.SetLocalScale(Vec3(_appearFromScale));
  // Two sequences run side by side on the node: with the default values the scale settles after
  // 0.5 seconds, while the rotation takes 0.51 and the tint then fades to the default colour for
  // another 0.5.
  Tweens::Sequence(node)
      .Append(Tweens::Scale(node, _showedToScale, _appearDurationSec))
      .Append(Tweens::Scale(node, _endScale, _endScaleDurationSec))
      .SetUnscaled();
  Tweens::Sequence(node)
      .Append(Tweens::LocalRotate(node, {0, 0, -_rotateAngle}, _rotateDurationSec))
      .Append(Tweens::LocalRotate(node, {0, 0, _rotateAngle}, _rotateDurationSec))
      .Append(Tweens::LocalRotate(node, Vec3(0), _rotateDurationSec))
      .Append(Tweens::Tint(*_image, Color{}, _hintToColorDurationSec))
      .SetUnscaled();
}

void StackElementView::SlideTo(float x, float seconds) {
  // Only one slide may drive X: a new target replaces the old one, and the move goes on from
  // wherever the node is now.
  _slide.Kill();
  _slide = Tweens::LocalMoveX(GetNode(), x, seconds).SetUnscaled();
}

void StackElementView::AnimateMerge(float moveDistance, float duration) {
  // The clip is not awaited, so it plays while the skeleton's node moves.
  _animalAnimation->Play(_mergeAnimation).Forget();
  Tweens::LocalMoveX(_animalAnimation->GetNode(), moveDistance, duration).SetUnscaled();
}

void StackElementView::AnimateHearts() { _hearts->SetActive(true); }

}  // namespace Kelvane::Zovavod
