#include "game/meta/collections/popups/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/collections/popups/claim_cards_only_popup.hpp"
#include "game/meta/collections/popups/claim_collection_rewards_popup.hpp"
#include "game/meta/collections/popups/collection_animation.hpp"
#include "game/meta/collections/popups/collections_intro_popup.hpp"

namespace Kelvane::Zovavod {

void RegisterCollectionClaimComponents(ComponentRegistry& registry) {
  registry.Add<ClaimCardsOnlyPopup, ClaimCollectionRewardsPopup, CollectionAnimation, CollectionsIntroPopup,
               CollectionsIntroContinueButton>();
}

}  // namespace Kelvane::Zovavod
