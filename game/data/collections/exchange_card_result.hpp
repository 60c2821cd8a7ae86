#pragma once

#include <string>
#include <vector>

#include "engine/describe/type_fwd.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Zovavod {

/// One card chosen for a wild card: its set and its name in the set. Either empty means nothing was chosen.
struct ExchangeCardResult {
  static void Describe(Type<ExchangeCardResult>& type);

  std::string Collection;
  std::string Item;

  bool IsChosen() const { return !Collection.empty() && !Item.empty(); }
  friend bool operator==(const ExchangeCardResult&, const ExchangeCardResult&) = default;
};

namespace ExchangeCardResultExt {
/// The first record of the list for that set and card.
const ExchangeCardResult* TryGetItem(const std::vector<ExchangeCardResult>& list, const std::string& collectionId,
                                     const std::string& cardId);
}  // namespace ExchangeCardResultExt

/// A bought card to animate, and the node it flies to at the end.
struct ExchangeWildCardData {
  std::string CollectionId;
  std::string CardId;
  Ref<Node> Transform;
};

}  // namespace Kelvane::Zovavod
