#include "game/meta/common/home_stars_refill_target.hpp"

#include "engine/scene/node.hpp"
#include "game/meta/common/home_stars_panel.hpp"

namespace Kelvane::Zovavod {

void HomeStarsRefillTarget::Describe(Type<HomeStarsRefillTarget>& type) { type.Bases<Core::RefillTarget>(); }

void HomeStarsRefillTarget::OnResourceRefillObjectFinished(Core::RefillObject& refillObject) {
  RefillTarget::OnResourceRefillObjectFinished(refillObject);
  // A number put on the panel directly, as the debug menu does, is not taken back by the stars still landing.
  UIHomeStarsPanel* panel = Panel();
  if (panel && CurrentCount() > panel->CurrentCount())
    panel->SetCounter(CurrentCount(), /*instantly=*/true, 0).Forget();
}

void HomeStarsRefillTarget::ApplyTargetValue() {
  RefillTarget::ApplyTargetValue();
  // The panel's own later counts start from here.
  if (UIHomeStarsPanel* panel = Panel()) panel->SetCounter(CurrentCount(), /*instantly=*/true, 0).Forget();
}

UIHomeStarsPanel* HomeStarsRefillTarget::Panel() const { return GetNode().GetComponent<UIHomeStarsPanel>(); }

}  // namespace Kelvane::Zovavod
