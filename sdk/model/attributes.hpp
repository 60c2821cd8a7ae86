#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace Kelvane::Tovrik {

/// A loosely typed value from the back end. Lists and objects stay JSON, and are equal only to themselves.
using AttributeValue =
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const nlohmann::ordered_json>>;
using AttributeMap = std::map<std::string, AttributeValue>;

/// Numbers that fit stay integers; null is empty; lists and objects are kept whole.
AttributeValue AttributeFromJson(const nlohmann::ordered_json& json);
/// The members of a JSON object; nothing for anything else.
AttributeMap AttributesFromJson(const nlohmann::ordered_json& object);
nlohmann::ordered_json ToJson(const AttributeValue& value);
nlohmann::ordered_json ToJson(const AttributeMap& attributes);

}  // namespace Kelvane::Tovrik
