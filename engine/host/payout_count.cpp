#include "engine/host/payout_count.hpp"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace Kelvane {

bool IsPayoutCount(const Json& count) {
  // As a payout reads it: a number, a text that spells one, a switch as 1 or 0; anything else pays none.
  double value = 0;
  if (count.is_number()) {
    value = count.get<double>();
  } else if (count.is_string()) {
    value = Strings::Parse<double>(count.get_ref<const std::string&>()).value_or(0);
  } else if (count.is_boolean()) {
    value = count.get<bool>() ? 1 : 0;
  }
  // Negated so that NaN fails too.
  return value >= 0 && value <= MostPayoutCount && std::floor(value) == value;
}

std::string UnsoundPayoutCount(const Json& items) {
  if (!items.is_array()) return {};
  for (size_t index = 0; index < items.size(); ++index) {
    const Json& item = items[index];
    if (!item.is_object()) continue;
    const auto count = item.find("count");
    if (count != item.end() && !IsPayoutCount(*count)) return fmt::format("{}/count", index);
    const auto inner = item.find("items");
    if (inner == item.end()) continue;
    if (std::string place = UnsoundPayoutCount(*inner); !place.empty()) return fmt::format("{}/items/{}", index, place);
  }
  return {};
}

}  // namespace Kelvane
