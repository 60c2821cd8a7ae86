#pragma once

#include <string_view>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Collections {

struct CollectionsKeys {
  /// A reward, chest or payout id made of this and a generator id names a card generator.
  static constexpr std::string_view GeneratorPrefix = "collection_generator_";
  /// The wallet's currency of duplicate tokens.
  static constexpr std::string_view DuplicateItemName = "collection_duplicate";
  /// The most runs of a generator that one reward may ask for; a reward that asks for more pays no cards.
  static constexpr int MostGeneratorRuns = 1000;
};

/// The library's one currency, "collection_duplicate".
enum class CollectionsCurrencyType { DuplicateToken = 1 };
void DescribeEnum(Enum<CollectionsCurrencyType>& values);

/// Wallet change sources of what collections pay.
struct CollectionTransactionSource {
  /// The rewards of a completed set.
  static constexpr std::string_view SetCompleted = "CardsSetCompleted";
  /// The tokens of duplicate cards.
  static constexpr std::string_view Duplicates = "Duplicates";
};

}  // namespace Kelvane::Collections
