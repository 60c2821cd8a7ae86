/*
 * Fills patterns in one pass from the front. Filling walks the pattern with a single cursor: Text
 * copies plain characters and hands each opening brace to Item, which either formats an argument
 * or turns to Plural, and Plural calls Text again for each of its forms. An argument is styled by
 * its type first and padded last. Failures travel up as an empty optional, so one bad item voids
 * the whole result instead of leaving a half-filled text.
 */
#include "engine/base/format.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/base/plural.hpp"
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
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    whole = fmt::to_string(value < 0 ? -uint64_t(value) : uint64_t(value));
  } else {
    if (!std::isfinite(value)) return fmt::to_string(value);
    const auto pieces = Strings::Split(fmt::format("{:.{}f}", std::abs(value), layout.MostDecimals), '.');
    whole = pieces.front();
    // Drops trailing zeros; LeastDecimals puts the required ones back below. 1.5 at two decimals
    // comes as "50" and leaves "5". When all are zeros the search gives npos, and npos + 1 is 0,
    // so nothing is left.
    if (pieces.size() > 1) decimals = pieces.back().substr(0, pieces.back().find_last_not_of('0') + 1);
  }
  // A value that rounds to zero loses its sign: -0.004 with `F2` gives "0.00".
  const bool negative = value < 0 && (whole != "0" || !decimals.empty());

  whole = fmt::format("{:0>{}}", whole, std::max<size_t>(layout.WholeDigits, 1));
  // Counted from the right end: 1234567 gets commas at 4 and then at 1, giving "1,234,567".
  for (auto place = std::ssize(whole) - 3; layout.Grouped && place > 0; place -= 3) whole.insert(place, ",");
  decimals.resize(std::max(decimals.size(), layout.LeastDecimals), '0');
  return fmt::format("{}{}{}{}", negative ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

// Counts the marks on each side of the point: `#,##0.0#` gives one whole digit, one to two
// decimals and grouping. A style with any other character is no picture.
std::optional<Layout> ReadPicture(std::string_view picture) {
  if (picture.find_first_not_of("0#.,") != NotFound) return std::nullopt;
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Without a point the minimum gives an empty tail, where substr would throw.
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  return Layout{size_t(std::ranges::count(whole, '0')), size_t(std::ranges::count(decimals, '0')), decimals.size(),
                whole.find(',') != NotFound};
}

std::optional<std::string> Styled(const std::string& text, std::string_view) { return text; }

template <class Number>
std::optional<std::string> Styled(Number value, std::string_view style) {
  // Must come first: an empty style would pass as a picture without decimals and turn 1.5 into
  // "2".
  if (style.empty()) return fmt::format("{}", value);
  if (const auto picture = ReadPicture(style)) return LayOut(value, *picture);

  const std::optional<size_t> digits = Strings::Parse<uint8_t>(style.substr(1));
  if (!digits && style.size() > 1) return std::nullopt;
  const std::string letter = Strings::ToUpper(style.substr(0, 1));
  if (letter == "F" || letter == "N") return LayOut(value, {1, digits.value_or(2), digits.value_or(2), letter == "N"});
  if constexpr (std::integral<Number>) {
    if (letter == "D") return LayOut(value, {.WholeDigits = digits.value_or(1)});
    // The case of the letter picks the case of the hex digits, unlike F, N and D, which are taken
    // in either case.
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

/// Where an item puts its argument: `index[,width]`.
struct Place {
  size_t Index = 0;
  int Width = 0;
};

std::optional<Place> PlaceOf(std::string_view item, size_t count) {
  const auto width = Strings::Parse<int>(CutAfter(item, ',').value_or("0"));
  const auto index = Strings::Parse<size_t>(item);
  // The bound on the width keeps a pattern from asking for huge padding, and lets Padded negate it
  // without overflow.
  if (!index || *index >= count || !width || *width < -WidestItem || *width > WidestItem) return std::nullopt;
  return Place{*index, *width};
}

std::string Padded(std::string text, int width) {
  if (width == 0) return text;
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  // The style has to go first: in `0:#,##0` the comma belongs to the picture and would otherwise
  // be read as the start of a width.
  const std::string_view style = CutAfter(item, ':').value_or("");
  const auto place = PlaceOf(item, arguments.size());
  if (!place) return std::nullopt;
  auto text = std::visit([&](const auto& value) { return Styled(value, style); }, arguments[place->Index].Value);
  if (!text) return std::nullopt;
  return Padded(std::move(*text), place->Width);
}

constexpr std::string_view PluralStyle = "plural:";

/// Reads a pattern from the front, filling its items as it goes.
class Filling {
 public:
  Filling(std::string_view pattern, std::span<const FormatArgument> arguments, std::string_view language)
      : _rest(pattern), _arguments(arguments), _language(language) {}

  /// At depth 0 the whole pattern. Deeper, one form of a plural item, up to the bar or the brace that ends it, which
  /// is left in front.
  std::optional<std::string> Text(int depth) {
    const std::string_view marks = depth == 0 ? "{}" : "{}|";
    std::string text;
    while (true) {
      const size_t mark = _rest.find_first_of(marks);
      text += _rest.substr(0, mark);
      // Running out of pattern is the normal end at depth 0, but deeper it means a form that was
      // never closed.
      if (mark == NotFound) return depth == 0 ? std::optional(text) : std::nullopt;
      _rest.remove_prefix(mark);
      const char front = _rest.front();
      // A doubled mark is a literal one, so this comes before the single marks, which open or end
      // something.
      if (_rest.size() > 1 && _rest[1] == front) {
        text += front;
        _rest.remove_prefix(2);
        continue;
      }
      if (front != '{') return depth == 0 ? std::nullopt : std::optional(text);
      _rest.remove_prefix(1);
      const auto item = Item(depth);
      if (!item) return std::nullopt;
      text += *item;
    }
  }

 private:
  /// After the opening brace.
  std::optional<std::string> Item(int depth) {
    // Whichever comes first decides: in `{0} a:plural:` the brace ends the item, and the colon is
    // plain text.
    const size_t end = _rest.find_first_of(":}");
    if (end != NotFound && _rest[end] == ':' && _rest.substr(end + 1).starts_with(PluralStyle)) {
      const std::string_view head = _rest.substr(0, end);
      _rest.remove_prefix(end + 1 + PluralStyle.size());
      return Plural(head, depth);
    }
    const size_t close = _rest.find('}');
    if (close == NotFound) return std::nullopt;
    const std::string_view item = _rest.substr(0, close);
    _rest.remove_prefix(close + 1);
    return FormatItem(item, _arguments);
  }

  /// After "plural:".
  std::optional<std::string> Plural(std::string_view head, int depth) {
    // A form holds no plural item, which could not tell its closing brace from a brace of the text around it.
    const auto place = PlaceOf(head, _arguments.size());
    if (!place || depth > 0) return std::nullopt;
    std::map<PluralCategory, std::string> forms;
    while (true) {
      const size_t equals = _rest.find('=');
      const auto category = equals == NotFound ? std::nullopt : PluralCategoryNamed(_rest.substr(0, equals));
      if (!category || forms.contains(*category)) return std::nullopt;
      _rest.remove_prefix(equals + 1);
      auto form = Text(depth + 1);
      if (!form) return std::nullopt;
      forms.emplace(*category, std::move(*form));
      // Text gave a form, so a bar or a closing brace is in front.
      const char end = _rest.front();
      _rest.remove_prefix(1);
      if (end == '}') break;
    }
    // Looked at after all forms are read and filled, so a bad item fails the pattern even in a
    // form that is not chosen.
    const auto number = NumberIn(_arguments[place->Index]);
    const auto other = forms.find(PluralCategory::Other);
    if (!number || other == forms.end()) return std::nullopt;
    const auto form = forms.find(PluralCategoryOf(_language, *number));
    return Padded(form == forms.end() ? other->second : form->second, place->Width);
  }

  // What is still unread. It views the caller's pattern, which has to outlive this object.
  std::string_view _rest;
  std::span<const FormatArgument> _arguments;
  std::string_view _language;
};

}  // namespace

std::optional<double> NumberIn(const FormatArgument& argument) {
  return std::visit(
      [](const auto& value) -> std::optional<double> {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
          return Strings::Parse<double>(value);
        } else {
          // Whole numbers beyond 2^53 may be rounded here.
          return double(value);
        }
      },
      argument.Value);
}

std::optional<std::string> TryFormatText(std::string_view pattern, std::span<const FormatArgument> arguments,
                                         std::string_view language) {
  return Filling(pattern, arguments, language).Text(0);
}

}  // namespace Kelvane
