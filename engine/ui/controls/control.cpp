/*
 * Decides whether a control can be worked, for which one group switched off on its node or above
 * it is enough to say no, and whether a point hits its widened rectangle.
 */
#include "engine/ui/controls/control.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Kelvane {

void Control::Describe(Type<Control>& type) {
  type.Bases<CanvasElement>();
  type.Field("Interactable", &Control::Interactable);
  type.Field("GreyWhenDisabled", &Control::GreyWhenDisabled);
  type.Field("TouchMargin", &Control::TouchMargin);
}

bool Control::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->GetComponent<CanvasGroup>();
    if (group && !group->Interactable) return false;
  }
  return Interactable;
}

bool Control::Catches(Vec2 point) const {
  const auto [min, max] = GetRect().Bounds();
  // With a margin of 10, a rectangle from 0 to 100 takes points from -10 to 110.
  return Rect{min - TouchMargin, max + TouchMargin}.Contains(point);
}

}  // namespace Kelvane
