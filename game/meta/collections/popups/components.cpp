/*
 * Adds the component types of the collection claim and intro popups to the registry in a single
 * call.
 */
#include "game/meta/collections/popups/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/collections/popups/claim_cards_only_popup.hpp"
#include "game/meta/collections/popups/claim_collection_rewards_popup.hpp"
#include "game/meta/collections/popups/claim_wild_card_popup.hpp"
#include "game/meta/collections/popups/collection_animation.hpp"
#include "game/meta/collections/popups/collections_intro_popup.hpp"
#include "game/meta/collections/popups/wild_card_reward_view.hpp"

namespace Kelvane::Zovavod {

void RegisterCollectionClaimComponents(ComponentRegistry& registry) {
  // A type is listed in its own right even when another listed one refers to it, as the intro
  // popup does to its continue button.
  registry
      .Add<ClaimCardsOnlyPopup, ClaimWildCardPopup, ClaimWildCardAnimationController, WildCardRewardView,
           ClaimCollectionRewardsPopup, CollectionAnimation, CollectionsIntroPopup, CollectionsIntroContinueButton>();
}

}  // namespace Kelvane::Zovavod
