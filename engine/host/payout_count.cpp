#include "engine/host/payout_count.hpp"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Kelvane {

bool IsPayoutCount(const Json& count) {
  if (count.is_null()) return true;
  if (!count.is_number()) return false;
  const double value = count.get<double>();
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
