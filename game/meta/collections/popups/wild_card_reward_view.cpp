/*
 * Carries a place from one canvas to another by way of the screen, and switches the effects of a
 * wild card.
 */
#include "game/meta/collections/popups/wild_card_reward_view.hpp"

#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {

Vec3 ScreenPlaceOn(const Node& point, const Node& plane) {
  const auto* from = point.GetComponent<RectTransform>();
  const auto* to = plane.GetComponent<RectTransform>();
  if (!from || !to) return point.Position();
  // The middle of the point's screen bounds counts, not its pivot, so an off-centre pivot does not
  // shift the result.
  return to->ScreenToWorld(from->ScreenBounds().Center());
}

void WildCardRewardView::Describe(Type<WildCardRewardView>& type) {
  type.Bases<RewardView>();
  type.Field("_glowFx", &WildCardRewardView::_glowFx);
  type.Field("_wildCardTrailFx", &WildCardRewardView::_wildCardTrailFx);
  type.Field("_wildCardClaimFx", &WildCardRewardView::_wildCardClaimFx);
  type.Field("_wildCardExchangeFx", &WildCardRewardView::_wildCardExchangeFx);
}

// An effect that the template leaves unset is skipped.
void WildCardRewardView::Switch(const Ref<Node>& fx, bool isOn) {
  if (fx) fx->SetActive(isOn);
}

}  // namespace Kelvane::Zovavod
