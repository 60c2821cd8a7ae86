/*
 * Reads values leniently from a JSON object: TryGetValue finds the key and Convert picks a
 * conversion by the type the value really has, with Narrow guarding the number's range. The Get
 * functions add defaults and their own treatment of nulls, fractions and nested values.
 */
#include "libs/utilities/parameter_map.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace Kelvane::Utilities {
namespace {

template <class T>
std::optional<T> Narrow(auto number) {
  if constexpr (std::floating_point<T>) {
    return T(number);
  } else if constexpr (std::integral<decltype(number)>) {
    return std::in_range<T>(number) ? std::optional(T(number)) : std::nullopt;
  } else {
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double whole = std::nearbyint(number);
    const double least = std::numeric_limits<T>::min();
    // The upper bound is the negated minimum, excluded, because the maximum of int64_t has no
    // exact double while 2^63 has. NaN fails both comparisons and gives nothing.
    return whole >= least && whole < -least ? std::optional(T(whole)) : std::nullopt;
  }
}

template <class T>
std::optional<T> Convert(const ParameterMap& value) {
  if (value.is_string()) return Strings::Parse<T>(value.get_ref<const std::string&>());
  if (value.is_boolean()) return T(value.get<bool>());
  // Must come before the integer test, which also accepts unsigned numbers; a value above the
  // int64_t maximum would otherwise be read as signed.
  if (value.is_number_unsigned()) return Narrow<T>(value.get<uint64_t>());
  if (value.is_number_integer()) return Narrow<T>(value.get<int64_t>());
  if (value.is_number_float()) return Narrow<T>(value.get<double>());
  return std::nullopt;
}

template <>
std::optional<bool> Convert(const ParameterMap& value) {
  if (!value.is_string()) {
    // Going through double keeps 0.5 true, where rounding to an integer would make it false. Among
    // strings only the two words count, so "1" gives nothing though the number 1 is true.
    const auto number = Convert<double>(value);
    return number ? std::optional(*number != 0) : std::nullopt;
  }
  const std::string word = Strings::ToLower(Strings::Trim(value.get_ref<const std::string&>()));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

template <>
std::optional<std::string> Convert(const ParameterMap& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> TryGetValue(const ParameterMap& map, const std::string& key) {
  // The const operator[] requires the key to exist, hence the test first. It also fails when `map`
  // is not an object.
  return map.contains(key) ? Convert<T>(map[key]) : std::nullopt;
}

// The template is defined in this source file, so a further type needs its own line here to link.
template std::optional<bool> TryGetValue(const ParameterMap&, const std::string&);
template std::optional<int> TryGetValue(const ParameterMap&, const std::string&);
template std::optional<int64_t> TryGetValue(const ParameterMap&, const std::string&);
template std::optional<double> TryGetValue(const ParameterMap&, const std::string&);
template std::optional<std::string> TryGetValue(const ParameterMap&, const std::string&);

int GetInt(const ParameterMap& map, const std::string& key, int defaultValue) {
  if (!map.contains(key)) return defaultValue;
  const ParameterMap& value = map[key];
  if (value.is_null()) return 0;
  // Truncating first makes 2.9 give 2, where TryGetValue gives 3. A value out of range gives the
  // default.
  return (value.is_number_float() ? Narrow<int>(std::trunc(value.get<double>())) : Convert<int>(value))
      .value_or(defaultValue);
}

double GetDouble(const ParameterMap& map, const std::string& key, double defaultValue) {
  if (map.contains(key) && map[key].is_null()) return 0;
  return TryGetValue<double>(map, key).value_or(defaultValue);
}

std::string GetString(const ParameterMap& map, const std::string& key, std::string defaultValue) {
  // Objects and arrays come back as JSON text, which TryGetValue refuses; a null gives the default
  // here.
  if (map.contains(key) && map[key].is_structured()) return map[key].dump();
  return TryGetValue<std::string>(map, key).value_or(std::move(defaultValue));
}

}  // namespace Kelvane::Utilities
