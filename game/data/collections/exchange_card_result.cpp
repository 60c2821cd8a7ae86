#include "game/data/collections/exchange_card_result.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void ExchangeCardResult::Describe(Type<ExchangeCardResult>& type) {
  type.Field("Collection", &ExchangeCardResult::Collection);
  type.Field("Item", &ExchangeCardResult::Item);
}

}  // namespace Kelvane::Zovavod
