#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kelvane {

/// A whole number, a fraction or a text, to be put in a pattern.
struct FormatArgument {
  template <std::integral T>
  FormatArgument(T value) : Value(int64_t(value)) {}
  FormatArgument(bool value) : Value(value ? "True" : "False") {}
  FormatArgument(float value) : Value(value) {}
  FormatArgument(double value) : Value(value) {}
  FormatArgument(std::string value) : Value(std::move(value)) {}
  FormatArgument(std::string_view value) : Value(std::string(value)) {}
  FormatArgument(const char* value) : Value(std::string(value)) {}

  std::variant<int64_t, float, double, std::string> Value;
};

/// The number that an argument holds, a text that reads as one included.
std::optional<double> NumberIn(const FormatArgument& argument);

/// Fills a pattern that comes from data, such as a translated text (patterns in code use fmt). An item is
/// `{index[,width][:style]}`; the styles are `D2`, `F1`, `N0`, `X2` and pictures like `00` or `0.##`; `{{` and `}}` are
/// braces. The style `plural:` picks one of its forms by the plural category of its argument in `language` (English
/// rules for an empty one): `{0:plural:one={0} hint|other={0} hints}`. Each form is a category's name, "=" and a
/// pattern of its own without plural items; "other" is among them, a category that the number's language lacks takes
/// it, and `||` is a bar within a form. Gives nothing when the pattern is malformed, names a category that does not
/// exist or an argument that is missing, or counts by one that is not a number.
std::optional<std::string> TryFormatText(std::string_view pattern, std::span<const FormatArgument> arguments,
                                         std::string_view language = {});

/// Like TryFormatText, but a pattern that cannot be filled comes back as it is.
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return TryFormatText(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...})
      .value_or(std::string(pattern));
}

}  // namespace Kelvane
