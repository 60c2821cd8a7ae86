/*
 * Binds the serialized fields of three button components and gives one of them its reaction to a
 * released press. The scaling one only supplies its node list to the base class, while the image
 * and text pair has no behaviour.
 */
#include "game/ui/widgets/button_effects.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void ButtonClickScale::Describe(Type<ButtonClickScale>& type) {
  type.Bases<ButtonClickAnimator>();
  type.Field("_transformsToScale", &ButtonClickScale::_transformsToScale);
  type.Field("_scalePercent", &ButtonClickScale::_scalePercent);
  type.Field("_scaleTime", &ButtonClickScale::_scaleTime);
}

void ButtonClickShake::Describe(Type<ButtonClickShake>& type) {
  type.Bases<Component>();
  type.Field("_interactableTarget", &ButtonClickShake::_interactableTarget);
  type.Field("_transformsToShake", &ButtonClickShake::_transformsToShake);
  type.Field("_shakeTime", &ButtonClickShake::_shakeTime);
  type.Field("_ignoreOnDrag", &ButtonClickShake::_ignoreOnDrag);
}

void ButtonClickShake::OnPointerUp(const Pointer& pointer) {
  // An unset target does not block the shake; only a set one that is not interactable does.
  if ((_interactableTarget && !_interactableTarget->Interactable) || (_ignoreOnDrag && pointer.IsDragging)) return;
  for (const Ref<Node>& node : _transformsToShake) {
    // Tweens already on the node are finished first, so a quick second press does not start from a
    // half-turned angle.
    Tweens::CompleteAll(*node);
    Tweens::ShakeRotation(*node, _shakeTime, {.Strength = {0, 0, 60}, .Vibrato = 40}).SetUnscaled();
  }
}

void ImageTextButton::Describe(Type<ImageTextButton>& type) {
  type.Bases<Component>();
  type.Field("_image", &ImageTextButton::Image);
  type.Field("_text", &ImageTextButton::Text);
}

}  // namespace Kelvane::Zovavod
