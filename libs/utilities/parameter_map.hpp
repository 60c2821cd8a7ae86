#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kelvane::Utilities {

/// A JSON object from outside, in which a value may not have the type that its reader wants.
using ParameterMap = nlohmann::ordered_json;

/// The value as a bool, int, int64_t, double or std::string, converted if need be (fractions round, halves to even).
/// Nothing when the key is absent, or the value is null or does not convert.
template <class T>
std::optional<T> TryGetValue(const ParameterMap& map, const std::string& key);

/// Cuts off a fraction. A null is 0.
int GetInt(const ParameterMap& map, const std::string& key, int defaultValue = 0);
/// A null is 0.
double GetDouble(const ParameterMap& map, const std::string& key, double defaultValue = 0);
std::string GetString(const ParameterMap& map, const std::string& key, std::string defaultValue = {});

}  // namespace Kelvane::Utilities
