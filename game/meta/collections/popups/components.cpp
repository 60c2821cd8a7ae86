#include "game/meta/collections/popups/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/collections/popups/claim_cards_only_popup.hpp"
#include "game/meta/collections/popups/claim_wild_card_popup.hpp"
#include "game/meta/collections/popups/wild_card_reward_view.hpp"

namespace Kelvane::Zovavod {

void RegisterCollectionClaimComponents(ComponentRegistry& registry) {
  registry.Add<ClaimCardsOnlyPopup, ClaimWildCardPopup, ClaimWildCardAnimationController, WildCardRewardView>();
}

}  // namespace Kelvane::Zovavod
