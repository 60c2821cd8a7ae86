#include "engine/base/format.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/strings.hpp"

namespace Kelvane {
namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr int WidestItem = 1000;

/// How the digits of a number are laid out.
struct Layout {
  size_t WholeDigits = 1;
  size_t LeastDecimals = 0;
  size_t MostDecimals = 0;
  bool Grouped = false;
};

template <class Number>
std::string LayOut(Number value, Layout layout) {
  std::string whole;
  std::string decimals;
  if constexpr (std::integral<Number>) {
    whole = fmt::to_string(value < 0 ? -uint64_t(value) : uint64_t(value));
  } else {
    if (!std::isfinite(value)) return fmt::to_string(value);
    const auto pieces = Strings::Split(fmt::format("{:.{}f}", std::abs(value), layout.MostDecimals), '.');
    whole = pieces.front();
    if (pieces.size() > 1) decimals = pieces.back().substr(0, pieces.back().find_last_not_of('0') + 1);
  }
  const bool negative = value < 0 && (whole != "0" || !decimals.empty());

  whole = fmt::format("{:0>{}}", whole, std::max<size_t>(layout.WholeDigits, 1));
  for (auto place = std::ssize(whole) - 3; layout.Grouped && place > 0; place -= 3) whole.insert(place, ",");
  decimals.resize(std::max(decimals.size(), layout.LeastDecimals), '0');
  return fmt::format("{}{}{}{}", negative ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

std::optional<Layout> ReadPicture(std::string_view picture) {
  if (picture.find_first_not_of("0#.,") != NotFound) return std::nullopt;
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  return Layout{size_t(std::ranges::count(whole, '0')), size_t(std::ranges::count(decimals, '0')), decimals.size(),
                whole.find(',') != NotFound};
}

std::optional<std::string> Styled(const std::string& text, std::string_view) { return text; }

template <class Number>
std::optional<std::string> Styled(Number value, std::string_view style) {
  if (style.empty()) return fmt::format("{}", value);
  if (const auto picture = ReadPicture(style)) return LayOut(value, *picture);

  const std::optional<size_t> digits = Strings::Parse<uint8_t>(style.substr(1));
  if (!digits && style.size() > 1) return std::nullopt;
  const std::string letter = Strings::ToUpper(style.substr(0, 1));
  if (letter == "F" || letter == "N") return LayOut(value, {1, digits.value_or(2), digits.value_or(2), letter == "N"});
  if constexpr (std::integral<Number>) {
    if (letter == "D") return LayOut(value, {.WholeDigits = digits.value_or(1)});
    if (style.front() == 'X') return fmt::format("{:0{}X}", value, digits.value_or(1));
    if (style.front() == 'x') return fmt::format("{:0{}x}", value, digits.value_or(1));
  }
  return std::nullopt;
}

/// Cuts the mark and what follows it off `text`, and gives what followed.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark) {
  const size_t place = text.find(mark);
  if (place == NotFound) return std::nullopt;
  const std::string_view tail = text.substr(place + 1);
  text = text.substr(0, place);
  return tail;
}

std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  const std::string_view style = CutAfter(item, ':').value_or("");
  const auto width = Strings::Parse<int>(CutAfter(item, ',').value_or("0"));
  const auto index = Strings::Parse<size_t>(item);
  if (!index || *index >= arguments.size() || !width || *width < -WidestItem || *width > WidestItem)
    return std::nullopt;

  auto text = std::visit([&](const auto& value) { return Styled(value, style); }, arguments[*index].Value);
  if (!text || *width == 0) return text;
  return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

}  // namespace

std::optional<std::string> TryFormatText(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (true) {
    const size_t brace = pattern.find_first_of("{}");
    text += pattern.substr(0, brace);
    if (brace == NotFound) return text;
    pattern.remove_prefix(brace);

    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      pattern.remove_prefix(2);
      continue;
    }
    const size_t end = pattern.find('}');
    if (end == 0 || end == NotFound) return std::nullopt;
    const auto item = FormatItem(pattern.substr(1, end - 1), arguments);
    if (!item) return std::nullopt;
    text += *item;
    pattern.remove_prefix(end + 1);
  }
}

}  // namespace Kelvane
