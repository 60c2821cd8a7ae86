#pragma once

#include <string>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// A card chosen for a wild card: its set and its id. Both empty when nothing was chosen.
struct ExchangeCardResult {
  static void Describe(Type<ExchangeCardResult>& type);

  std::string Collection;
  std::string Item;

  bool IsEmpty() const { return Collection.empty() || Item.empty(); }
  friend bool operator==(const ExchangeCardResult&, const ExchangeCardResult&) = default;
};

}  // namespace Kelvane::Zovavod
