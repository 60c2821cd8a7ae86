#include "engine/ui/text/graphemes.hpp"

#include <gmock/gmock.h>

namespace Kelvane {
namespace {

using testing::ElementsAreArray;

/// The characters of the text as the player sees them.
std::vector<std::string> Split(std::string_view text) {
  const std::vector<size_t> boundaries = Graphemes::Boundaries(text);
  std::vector<std::string> characters;
  for (size_t index = 1; index < boundaries.size(); ++index)
    characters.emplace_back(text.substr(boundaries[index - 1], boundaries[index] - boundaries[index - 1]));
  return characters;
}

TEST(Graphemes, KeepMarksFlagsAndJoinedEmojiWithTheirCharacter) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"ab", {"a", "b"}},
      {"e\u0301x", {"e\u0301", "x"}},
      {"a\u0301\u0323", {"a\u0301\u0323"}},
      // Two flags, and a third indicator left alone.
      {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE",
       {"\U0001F1E9\U0001F1EA", "\U0001F1EB\U0001F1F7", "\U0001F1EE"}},
      {"\U0001F44D\U0001F3FD!", {"\U0001F44D\U0001F3FD", "!"}},
      // A family of three, and a woman with a skin tone who is a pilot.
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", {"\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
      {"\U0001F469\U0001F3FD\u200D\u2708\uFE0F", {"\U0001F469\U0001F3FD\u200D\u2708\uFE0F"}},
      // A joiner after a letter joins nothing that follows.
      {"a\u200D\U0001F600", {"a\u200D", "\U0001F600"}},
      {"1\uFE0F\u20E3", {"1\uFE0F\u20E3"}},
      {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
       {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"}},
      {"\u1100\u1161\u11A8\uAC00", {"\u1100\u1161\u11A8", "\uAC00"}},
      {"\u0915\u093F", {"\u0915\u093F"}},
      // A byte that is not UTF-8 stands alone, even before a mark.
      {"a\xFF\u0301", {"a", "\xFF", "\u0301"}},
  };
  for (const auto& [text, characters] : cases) {
    EXPECT_THAT(Split(text), ElementsAreArray(characters)) << text;
    EXPECT_EQ(Graphemes::Count(text), characters.size()) << text;
  }
}

TEST(Graphemes, StepOverWholeCharacters) {
  const std::string text = "a\U0001F1E9\U0001F1EAe\u0301";
  EXPECT_EQ(Graphemes::Next(text, 0), 1u);
  EXPECT_EQ(Graphemes::Next(text, 1), 9u);
  EXPECT_EQ(Graphemes::Next(text, 5), 9u) << "from inside a flag to its end";
  EXPECT_EQ(Graphemes::Next(text, text.size()), text.size());
  EXPECT_EQ(Graphemes::Previous(text, text.size()), 9u);
  EXPECT_EQ(Graphemes::Previous(text, 9), 1u);
  EXPECT_EQ(Graphemes::Previous(text, 0), 0u);
  EXPECT_EQ(Graphemes::First(text, 2), "a\U0001F1E9\U0001F1EA");
  EXPECT_EQ(Graphemes::First(text, 9), text);
}

TEST(Graphemes, PrintableDropsControlsLineBreaksAndWhatIsNotUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"you@example.com", "you@example.com"},
      {std::string("a\0b\tc\x1B[2J\x7F", 10), "abc[2J"},
      {"line\r\nbreak\u2028here\u0085", "linebreakhere"},
      // A stray continuation, a truncated sequence, an overlong slash, a surrogate and a code point past the last.
      {"\x80x\xE2\x82y\xC0\xAFz\xED\xA0\x80\xF4\x90\x80\x80", "xyz"},
      {"ä\u200D\U0001F600\u00A0", "ä\u200D\U0001F600\u00A0"},
  };
  for (const auto& [text, printable] : cases) EXPECT_EQ(Graphemes::Printable(text), printable) << text;
}

}  // namespace
}  // namespace Kelvane
