/*
 * Ties the current location's visibility and camera to the page, asking the manager for the
 * location at each call and doing nothing while there is none.
 */
#include "game/meta/home/parts/home_location_view_part.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"

namespace Kelvane::Zovavod {

void HomeLocationViewPart::Describe(Type<HomeLocationViewPart>& type) { type.Bases<HomePagePart>(); }

void HomeLocationViewPart::Show(bool /*isTransient*/) {
  if (IMetaLocationController* location = _locationsManager->CurrentLocation()) {
    location->SetVisible(true);
    location->ShowIdles();
  }
}

void HomeLocationViewPart::Hide() {
  if (IMetaLocationController* location = _locationsManager->CurrentLocation()) location->SetVisible(false);
}

void HomeLocationViewPart::LateUpdate() {
  IMetaLocationController* location = _locationsManager ? _locationsManager->CurrentLocation() : nullptr;
  const auto* rect = GetNode().GetComponent<RectTransform>();
  // The width divides both values below, so a page not yet laid out is skipped.
  if (!location || !rect || rect->Size().x <= 0) return;
  const Vec2 size = rect->Size();
  // A page 1000 wide and 2000 high, anchored at -500, gives a shift of 0.5 and a ratio of 2.
  location->ShiftCamera(-rect->AnchoredPosition().x / size.x, size.y / size.x);
}

}  // namespace Kelvane::Zovavod
