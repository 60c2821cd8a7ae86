/*
 * Checks a rich text parser through the runs it returns, each a piece of text with one format.
 * Some tests join the runs back into plain text to see which tags were taken and which stayed as
 * written, others look at the formats. Escaping is checked by parsing its result again.
 */
#include "engine/ui/text/rich_text.hpp"

#include <gmock/gmock.h>

namespace Kelvane {
namespace {

std::string Plain(std::string_view markup) {
  std::string text;
  for (const TextRun& run : ParseRichText(markup)) text += run.Text;
  return text;
}

TEST(RichText, KeepsWhatIsNotATagAndChangesCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
      {"<blink>a</blink></b>", "<blink>a</blink></b>"},
      {"<color=nope>a<size=1e99><size=nan><", "<color=nope>a<size=1e99><size=nan><"},
      {"<uppercase>größe ÷ 2</uppercase> a", "GRÖSSE ÷ 2 a"},
      {"<lowercase>ÄB[@", "äb[@"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(Plain(markup), plain);
}

TEST(RichText, EscapedTextReadsAsWrittenInTheFormattingAroundIt) {
  for (std::string_view text : {"<b>bold</b>", "a </noparse><b>b", "<noparse>", "", "{0} 100% <link=\"x\">"})
    EXPECT_EQ(Plain(EscapeRichText(text)), text) << text;
  const auto runs = ParseRichText("<b>" + EscapeRichText("<i>x</i>") + "</b>");
  ASSERT_EQ(runs.size(), 1);
  EXPECT_EQ(runs[0].Text, "<i>x</i>");
  EXPECT_TRUE(runs[0].Format.Bold);
  EXPECT_FALSE(runs[0].Format.Italic);
}

TEST(RichText, TagsNestAndCloseInAnyOrder) {
  // The colour closes while bold and link stay open, so "a" and "b" fall into separate runs.
  // Closing link before bold must leave "c" with no format.
  const auto runs = ParseRichText(R"(<link="terms"><color=#FF000080><b>a</color>b</link></b>c)");

  ASSERT_EQ(runs.size(), 3);
  EXPECT_EQ(runs[0].Format.Tint->G, 0);
  EXPECT_EQ(runs[1].Format, (TextFormat{.Bold = true, .Link = "terms"}));
  EXPECT_EQ(runs[2].Format, TextFormat{});
}

TEST(RichText, ReadsSizesInEveryUnit) {
  // Sizes resolve against a base of 40: 50% gives 20, 2em gives 80, +4 gives 44, and smallcaps
  // gives 32, four fifths of it.
  const std::pair<const char*, float> cases[] = {{"<size=30>a", 30}, {"<size=50%>a", 20},  {"<size=2em>a", 80},
                                                 {"<size=+4>a", 44}, {"<smallcaps>a", 32}, {"<size= 100 >a", 100}};
  for (const auto& [markup, size] : cases) EXPECT_FLOAT_EQ(ParseRichText(markup)[0].Format.Size.At(40), size) << markup;
}

}  // namespace
}  // namespace Kelvane
