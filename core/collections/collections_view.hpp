#pragma once

#include <string>
#include <vector>

#include "core/collections/collection_generator.hpp"

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {

/// A set's cards as the wallet lists them now, in card order.
std::vector<CardOwnership> CardsOf(Core::Wallet& wallet, const std::string& collection);
/// Every configured set's cards.
CollectionsView ViewOf(Core::Wallet& wallet, const CollectionsConfig& config);

}  // namespace Kelvane::Collections
