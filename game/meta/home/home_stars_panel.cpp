/*
 * Lends the star counter to another canvas by changing how its own canvas is sorted, not by moving
 * its node, and plays the flight of spent stars. `_lent` holds the canvas settings from before the
 * loan and also tells whether there is one. The source type is set apart from the loan, so a
 * borrower that wants its taps told apart must set and reset both.
 */
#include "game/meta/home/home_stars_panel.hpp"

#include "core/refill/refill_target.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<StarsPanelSourceType>& values) {
  values.Add(StarsPanelSourceType::HomePage, "HomePage");
  values.Add(StarsPanelSourceType::TasksPopup, "TasksPopup");
}

void UIHomeStarsPanel::Describe(Type<UIHomeStarsPanel>& type) {
  type.Bases<Component>();
  type.Field("_button", &UIHomeStarsPanel::_button);
  type.Field("_flyingRoot", &UIHomeStarsPanel::_flyingRoot);
}

void UIHomeStarsPanel::Start() {
  // The source is read at the tap, so changing it later needs no new subscription.
  if (_button) Own(_button->OnClick().Subscribe([this] { _clicked.OnNext(_source); }));
}

void UIHomeStarsPanel::SetParent(Node& parent) {
  // The farm's canvas stands in its camera's world and the popups' does not, so the counter stays where it is and is
  // drawn with the popup's canvas, just over it.
  auto& canvas = GetNode().RequireComponent<Canvas>();
  const Canvas* over = nullptr;
  // Climbs from the node to the nearest canvas that sorts by itself. A nested canvas without its
  // own sorting is passed over, since its order would not count.
  for (const Node* node = &parent; node && !over; node = node->Parent()) {
    const auto* found = node->GetComponent<Canvas>();
    if (found && (found->OverrideSorting || found->IsRoot())) over = found;
  }
  if (!over) return;
  // Only the first loan saves the settings. A counter of order 5 lent over order 100 and then over
  // 200 gets 101, then 201, and still returns to 5.
  if (!_lent)
    _lent = Lent{.Order = canvas.Order, .OverrideSorting = canvas.OverrideSorting, .Camera = canvas.WorldCamera};
  canvas.OverrideSorting = true;
  canvas.Order = over->Order + 1;
  canvas.WorldCamera = over->Root().WorldCamera;
}

void UIHomeStarsPanel::SetDefaultParent() {
  if (!_lent) return;
  auto& canvas = GetNode().RequireComponent<Canvas>();
  canvas.Order = _lent->Order;
  canvas.OverrideSorting = _lent->OverrideSorting;
  canvas.WorldCamera = _lent->Camera;
  _lent.reset();
}

Task<> UIHomeStarsPanel::PlayDecreaseStars(int starsCount, Vec3 toPosition, int elementsCount,
                                           std::function<void()> onItemCompleted, Ref<Node> flyParent) {
  const Ref<Core::RefillTarget> counter = GetNode().GetComponent<Core::RefillTarget>();
  const Ref<Node> parent = flyParent ? flyParent : _flyingRoot;
  const RectTransform& icon =
      counter && counter->TargetTransform ? *counter->TargetTransform : GetNode().RequireComponent<RectTransform>();
  // The stars start where the counter's star is on the screen, in the world of the canvas that they fly in.
  const auto* place = parent ? parent->GetComponent<RectTransform>() : nullptr;
  const Vec3 from = place ? place->ScreenToWorld(icon.ScreenBounds().Center()) : icon.GetNode().Position();
  // With no animator, elements or parent the flight is skipped, and so is `onItemCompleted`, but
  // the count below is still updated.
  if (_flyingElements && elementsCount > 0 && parent) {
    co_await _flyingElements->PlayFly(parent, FlyingElementType::DecreasingStar, from, toPosition, elementsCount,
                                      std::move(onItemCompleted), {});
  }
  if (counter) counter->UpdateCurrentCount(starsCount);
}

}  // namespace Kelvane::Zovavod
