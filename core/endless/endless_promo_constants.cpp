#include "core/endless/endless_promo_constants.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace Kelvane::Core {

std::optional<int> IntAttribute(const Tovrik::AttributeValue& value) {
  const auto fits = [](auto number) -> std::optional<int> {
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
  };
  if (const auto* number = std::get_if<int64_t>(&value)) return fits(*number);
  if (const auto* decimal = std::get_if<double>(&value)) {
    if (!std::isfinite(*decimal) || std::trunc(*decimal) != *decimal) return std::nullopt;
    return fits(*decimal);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    int parsed = 0;
    const char* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, parsed);
    if (error == std::errc() && last == end && !text->empty()) return parsed;
  }
  return std::nullopt;
}

std::optional<int> IntAttribute(const std::optional<Tovrik::AttributeMap>& attributes, const std::string& key) {
  if (!attributes) return std::nullopt;
  const auto found = attributes->find(key);
  if (found == attributes->end()) return std::nullopt;
  return IntAttribute(found->second);
}

}  // namespace Kelvane::Core
