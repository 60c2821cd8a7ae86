/*
 * On a press, tweens the nodes that Scaled() returns to a fraction of the scale recorded in Start,
 * and back to that scale on release.
 */
#include "core/widgets/button_click_animator.hpp"

#include "engine/animation/tweens.hpp"

namespace Kelvane::Core {

void ButtonClickAnimator::Describe(Type<ButtonClickAnimator>& type) {
  type.Bases<Component>();
  type.Field("_interactableTarget", &ButtonClickAnimator::_interactableTarget);
}

void ButtonClickAnimator::OnPointerDown(const Pointer&) {
  // Only the press is conditional, so a target that stops being interactable while held does not
  // leave the nodes shrunk.
  if (!_interactableTarget || _interactableTarget->Interactable) ScaleTo(_startScale * _scalePercent);
}

void ButtonClickAnimator::ScaleTo(Vec3 scale) const {
  for (const Ref<Node>& node : Scaled()) Tweens::Scale(*node, scale, _scaleTime).SetUnscaled();
}

}  // namespace Kelvane::Core
