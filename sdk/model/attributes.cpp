/*
 * Converts JSON to attribute values and back. Scalars become alternatives of the variant, while
 * arrays and objects are copied whole into a shared JSON value, with nothing inside them
 * converted. The map overloads call the single-value ones for each member.
 */
#include "sdk/model/attributes.hpp"

#include <nlohmann/json.hpp>

namespace Kelvane::Tovrik {

AttributeValue AttributeFromJson(const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::ordered_json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
      return json.get<int64_t>();
    case nlohmann::ordered_json::value_t::number_unsigned: {
      const uint64_t value = json.get<uint64_t>();
      // The parser reports non-negative whole numbers as unsigned, so 42 passes here and becomes
      // an int64_t. From 9223372036854775808 up the value becomes a double and may lose its low
      // digits.
      if (value <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(value);
      return static_cast<double>(value);
    }
    case nlohmann::ordered_json::value_t::number_float:
      return json.get<double>();
    case nlohmann::ordered_json::value_t::string:
      return json.get<std::string>();
    case nlohmann::ordered_json::value_t::array:
    case nlohmann::ordered_json::value_t::object:
      return std::make_shared<const nlohmann::ordered_json>(json);
    // JSON null lands here, as does any type not listed above.
    default:
      return std::monostate();
  }
}

AttributeMap AttributesFromJson(const nlohmann::ordered_json& object) {
  AttributeMap attributes;
  if (!object.is_object()) return attributes;
  for (const auto& [key, value] : object.items()) attributes[key] = AttributeFromJson(value);
  return attributes;
}

nlohmann::ordered_json ToJson(const AttributeValue& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::ordered_json {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<Held, std::shared_ptr<const nlohmann::ordered_json>>) {
          // A null pointer is written as JSON null, like the empty alternative.
          return held ? *held : nlohmann::ordered_json();
        } else {
          return held;
        }
      },
      value);
}

nlohmann::ordered_json ToJson(const AttributeMap& attributes) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // The map is sorted by key, so members read as b, a are written back as a, b.
  for (const auto& [key, value] : attributes) object[key] = ToJson(value);
  return object;
}

}  // namespace Kelvane::Tovrik
