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

void HomeStarsRefillTarget::UpdateCurrentCount(int count) {
  RefillTarget::UpdateCurrentCount(count);
  // A won level's star counts up to the balance, which never falls below the panel's number; a bought task's count
  // down runs while the tasks' popup has the panel.
  UIHomeStarsPanel* panel = Panel();
  if (panel && !panel->IsLent() && count < panel->CurrentCount())
    panel->SetCounter(count, /*instantly=*/true, 0).Forget();
}

UIHomeStarsPanel* HomeStarsRefillTarget::Panel() const { return GetNode().GetComponent<UIHomeStarsPanel>(); }

}  // namespace Kelvane::Zovavod
