/*
 * Unpacks the variant that a Java call returns into a plain C++ type, and throws JavaError naming
 * the method when the value is of another kind. Strings and objects may be null; numbers and
 * booleans may not.
 */
#include "sdk/android/java_values.hpp"

#include <climits>

#include <fmt/format.h>

namespace Kelvane::Tovrik {
namespace {

// Being noreturn, it lets callers dereference the pointer after the check and lets JavaDouble end
// without a return.
[[noreturn]] void Refuse(std::string_view method, std::string_view expected) {
  throw JavaError(fmt::format("The plugin's {} did not give {}", method, expected));
}

}  // namespace

int JavaInt(const JavaValue& value, std::string_view method) {
  const auto* number = std::get_if<int64_t>(&value);
  // Integers arrive as 64 bits, so one outside the int range, such as 2147483648, is refused and
  // not cut down.
  if (!number || *number < INT_MIN || *number > INT_MAX) Refuse(method, "an int");
  return int(*number);
}

int64_t JavaLong(const JavaValue& value, std::string_view method) {
  const auto* number = std::get_if<int64_t>(&value);
  if (!number) Refuse(method, "a long");
  return *number;
}

bool JavaBool(const JavaValue& value, std::string_view method) {
  const auto* flag = std::get_if<bool>(&value);
  if (!flag) Refuse(method, "a boolean");
  return *flag;
}

double JavaDouble(const JavaValue& value, std::string_view method) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  // Whole numbers are accepted as well; beyond 2^53 the conversion may round.
  if (const auto* number = std::get_if<int64_t>(&value)) return double(*number);
  Refuse(method, "a number");
}

std::string JavaString(const JavaValue& value, std::string_view method) {
  // A null String reads as empty, so callers cannot tell the two apart.
  if (std::holds_alternative<std::monostate>(value)) return {};
  const auto* text = std::get_if<std::string>(&value);
  if (!text) Refuse(method, "a String");
  return *text;
}

JavaObject JavaObjectOrNull(const JavaValue& value, std::string_view method) {
  // Null is passed on as a null object, and callers decide whether that is an error.
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  const auto* object = std::get_if<JavaObject>(&value);
  if (!object) Refuse(method, "an object");
  return *object;
}

}  // namespace Kelvane::Tovrik
