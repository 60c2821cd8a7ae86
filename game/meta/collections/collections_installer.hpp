#pragma once

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Card collections for the whole run of the app: the library, the saved progress, the sets in the wallet, the card
/// generators, the content, the rules of sets and their analytics events.
void BindCollections(Container& container);
/// What each module binds of its own: the counters of what the player has not seen.
void BindCollectionsOfModule(Container& container);

}  // namespace Kelvane::Zovavod
