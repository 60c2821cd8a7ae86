#include "game/meta/collections/popups/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/collections/popups/claim_cards_only_popup.hpp"

namespace Kelvane::Zovavod {

void RegisterCollectionClaimComponents(ComponentRegistry& registry) { registry.Add<ClaimCardsOnlyPopup>(); }

}  // namespace Kelvane::Zovavod
