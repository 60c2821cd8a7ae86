/*
 * Registers the fields of the small creative views and switches marker panels on and off. Panels
 * are looked up by type in one list, where the first match wins. Showing a panel leaves the others
 * as they are, so a caller that wants one mark alone hides them all first.
 */
#include "core/creatives/view_components.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void AnimatorViewComponent::Describe(Type<AnimatorViewComponent>& type) {
  type.Bases<ViewBase>();
  type.Field("Animator", &AnimatorViewComponent::Animator);
}

void ButtonViewComponent::Describe(Type<ButtonViewComponent>& type) {
  type.Bases<ViewBase>();
  type.Field("Text", &ButtonViewComponent::Text);
  type.Field("Button", &ButtonViewComponent::Button);
}

void DescribeEnum(Enum<ExtraPanelType>& values) {
  values.Add(ExtraPanelType::Base, "Base").Add(ExtraPanelType::Ad, "Ad").Add(ExtraPanelType::Taken, "Taken");
}

void ExtraPanelElement::Describe(Kelvane::Type<ExtraPanelElement>& type) {
  type.Field("Type", &ExtraPanelElement::Type);
  type.Field("Panel", &ExtraPanelElement::Panel);
}

void ExtraPanelsViewComponent::Describe(Type<ExtraPanelsViewComponent>& type) {
  type.Bases<ViewBase>();
  type.Field("_panels", &ExtraPanelsViewComponent::_panels);
}

void ExtraPanelsViewComponent::TryShowPanel(ExtraPanelType type) {
  const auto found = std::ranges::find(_panels, type, &ExtraPanelElement::Type);
  // A view need not have each kind of mark: a type without an element, or an element without a
  // panel, is passed over.
  if (found != _panels.end() && found->Panel) found->Panel->SetActive(true);
}

void ExtraPanelsViewComponent::HideAllPanels() {
  for (const ExtraPanelElement& element : _panels)
    if (element.Panel) element.Panel->SetActive(false);
}

bool ExtraPanelsViewComponent::IsShown(ExtraPanelType type) const {
  const auto found = std::ranges::find(_panels, type, &ExtraPanelElement::Type);
  // A missing element and an element without a panel both count as not shown.
  return found != _panels.end() && found->Panel && found->Panel->IsActiveSelf();
}

}  // namespace Kelvane::Core
