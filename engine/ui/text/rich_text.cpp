/*
 * Turns markup into runs of text that each carry one format. The Parser eats the markup from the
 * front: it takes a noparse span, a tag it can apply, or else a single character, so anything it
 * does not understand comes out as text. Open tags are kept in a list beside the format they add
 * up to, and a closing tag rebuilds that format from the list. Case changes happen as characters
 * are appended, so the runs hold the text as it is to be shown.
 */
#include "engine/ui/text/rich_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/color_text.hpp"

namespace Kelvane {
namespace {

constexpr float SmallCapsScale = 0.8f;
constexpr float LargestLength = 10000;
// A tag opened while this many are open is shown as ordinary text.
constexpr size_t DeepestNesting = 32;
constexpr std::string_view NoParse = "<noparse>";
constexpr std::string_view NoParseEnd = "</noparse>";

enum class Casing { Unchanged, Lower, Upper, SmallCaps };

// Both views point into the markup, which has to outlive the Parser.
struct Tag {
  std::string_view Name;
  std::string_view Value;
};

struct Formatting {
  TextFormat Format;
  Casing Case = Casing::Unchanged;
};

/// Reads "40", "80%", "1.5em", or "+4" and "-4" as a difference from the font size.
std::optional<TextLength> ParseLength(std::string_view text) {
  const bool relative = text.starts_with('+') || text.starts_with('-');
  // from_chars reads a minus but not a plus, so only the plus is removed.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Written as a negated comparison so that "nan", which from_chars accepts, is refused too.
  if (error != std::errc{} || !(std::abs(number) <= LargestLength)) return std::nullopt;
  const std::string_view unit = text.substr(end - text.data());
  if (unit == "%") return TextLength{.Ems = number / 100};
  if (unit == "em") return TextLength{.Ems = number};
  // "+4" becomes one em plus 4 units, 34 at a font size of 30; a plain "40" is 40 at every size.
  if (unit.empty() || unit == "px") return TextLength{.Ems = relative ? 1.f : 0.f, .Units = number};
  return std::nullopt;
}

/// False for a tag that is unknown or whose value cannot be read.
bool Apply(const Tag& tag, Formatting& formatting) {
  TextFormat& format = formatting.Format;
  if (tag.Name == "b") {
    format.Bold = true;
  } else if (tag.Name == "i") {
    format.Italic = true;
  } else if (tag.Name == "u") {
    format.Underline = true;
  } else if (tag.Name == "strikethrough") {
    format.Strikethrough = true;
  } else if (tag.Name == "lowercase") {
    formatting.Case = Casing::Lower;
  } else if (tag.Name == "uppercase") {
    formatting.Case = Casing::Upper;
  } else if (tag.Name == "smallcaps") {
    formatting.Case = Casing::SmallCaps;
  } else if (tag.Name == "link") {
    format.Link = tag.Value;
  } else if (tag.Name == "material") {
    format.Material = tag.Value;
  } else if (tag.Name == "color") {
    format.Tint = ParseColor(tag.Value);
    return format.Tint.has_value();
  } else if (tag.Name == "mspace") {
    format.Monospace = ParseLength(tag.Value);
    return format.Monospace.has_value();
  } else if (const auto size = ParseLength(tag.Value); size && tag.Name == "size") {
    // An inner size replaces the outer one rather than multiplying it, since both are measured
    // from the same font size.
    format.Size = *size;
  } else {
    return false;
  }
  return true;
}

Tag SplitTag(std::string_view body) {
  const size_t equals = body.find('=');
  if (equals == std::string_view::npos) return {body};
  std::string_view value = body.substr(equals + 1);
  // "<size= 100>" reads as "<size=100>".
  while (value.starts_with(' ')) value.remove_prefix(1);
  while (value.ends_with(' ')) value.remove_suffix(1);
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
  return {body.substr(0, equals), value};
}

/// The fonts hold Latin-1, whose letters differ from their capitals by one bit of their last UTF-8 byte.
std::string WithCase(std::string_view character, bool upper) {
  constexpr char CaseBit = 0x20;
  if (character == "ß") return upper ? "SS" : "ß";
  std::string result(character);
  // Setting the bit gives the small letter and clearing it the capital: É is C3 89 and é is C3 A9.
  const auto small = static_cast<unsigned char>(result.back() | CaseBit);
  const bool plainLetter = result.size() == 1 && small >= 'a' && small <= 'z';
  // 0xB7 stands for both the multiplication and the division sign, which differ by the same bit
  // but are no letters. 0xBF is ÿ, whose capital lies outside Latin-1.
  const bool accentedLetter = result.size() == 2 && result[0] == '\xC3' && small != 0xB7 && small != 0xBF;
  if (plainLetter || accentedLetter) result.back() = static_cast<char>(upper ? small & ~CaseBit : small);
  return result;
}

class Parser {
 public:
  // Callable only on a temporary, because it moves the runs out and leaves the Parser spent.
  std::vector<TextRun> Parse(std::string_view markup) && {
    while (!markup.empty()) {
      if (markup.starts_with(NoParse)) {
        markup.remove_prefix(NoParse.size());
        const size_t end = markup.find(NoParseEnd);
        // Without an end tag `end` is npos, so everything left is literal.
        ReadLiterally(markup.substr(0, end));
        markup.remove_prefix(end == std::string_view::npos ? markup.size() : end + NoParseEnd.size());
        continue;
      }
      // Stops at whichever bracket comes first, so in "<3 <b>" the first "<" is text and the tag
      // after it still works.
      const size_t close = markup.starts_with('<') ? markup.find_first_of("<>", 1) : std::string_view::npos;
      if (close != std::string_view::npos && markup[close] == '>' && ReadTag(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // Takes a whole UTF-8 character, its lead byte and the continuation bytes after it, because
      // WithCase compares whole characters.
      size_t length = 1;
      while (length < markup.size() && (markup[length] & 0xC0) == 0x80) ++length;
      ReadCharacter(markup.substr(0, length));
      markup.remove_prefix(length);
    }
    return std::move(_runs);
  }

 private:
  bool ReadTag(std::string_view body) {
    if (body.starts_with('/')) return Close(body.substr(1));
    const Tag tag = SplitTag(body);
    // Works on a copy, since Apply may change it and still fail.
    Formatting next = _current;
    if (_open.size() == DeepestNesting || !Apply(tag, next)) return false;
    _open.push_back(tag);
    _current = std::move(next);
    return true;
  }

  /// Tags may close in any order, so the formatting is put together again from those still open.
  bool Close(std::string_view name) {
    const auto innermost = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::Name);
    if (innermost == _open.rend()) return false;
    // A reverse iterator's base is one element further on, hence the step before it. In
    // "<b><i></b>x" this removes b and leaves i, so x is only italic.
    _open.erase(std::next(innermost).base());
    _current = {};
    // The result can be ignored: each of these tags was applied successfully when it opened.
    for (const Tag& tag : _open) Apply(tag, _current);
    return true;
  }

  void ReadLiterally(std::string_view text) {
    while (!text.empty()) {
      size_t length = 1;
      while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
      ReadCharacter(text.substr(0, length));
      text.remove_prefix(length);
    }
  }

  void ReadCharacter(std::string_view character) {
    if (_current.Case == Casing::Unchanged) return Append(character, _current.Format);
    const std::string changed = WithCase(character, _current.Case != Casing::Lower);
    TextFormat format = _current.Format;
    // Only characters that the capitals changed are made smaller: "Ab" gives "A" at full size and
    // "B" at 0.8 of it.
    if (_current.Case == Casing::SmallCaps && changed != character) {
      format.Size = {format.Size.Ems * SmallCapsScale, format.Size.Units * SmallCapsScale};
    }
    Append(changed, format);
  }

  void Append(std::string_view text, const TextFormat& format) {
    // Text in an unchanged format joins the last run, so neighbouring runs always differ in
    // format.
    if (_runs.empty() || _runs.back().Format != format) _runs.push_back({.Format = format});
    _runs.back().Text += text;
  }

  std::vector<Tag> _open;
  Formatting _current;
  std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) { return Parser().Parse(markup); }

std::string EscapeRichText(std::string_view text) {
  std::string escaped(NoParse);
  // "a</noparse>b" becomes "<noparse>a</noparse></noparse><noparse>b</noparse>": the first end tag
  // closes the span, the second is shown, and a new span holds the rest.
  for (size_t end = text.find(NoParseEnd); end != std::string_view::npos; end = text.find(NoParseEnd)) {
    // Outside the span, a closing tag of nothing open is ordinary text.
    escaped.append(text.substr(0, end)).append(NoParseEnd).append(NoParseEnd).append(NoParse);
    text.remove_prefix(end + NoParseEnd.size());
  }
  return escaped.append(text).append(NoParseEnd);
}

}  // namespace Kelvane
