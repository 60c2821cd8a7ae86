/*
 * Checks the text helpers: type names, letter case, patterns with numbered items, dates, time
 * spans, colors and rounding. Most tests compare a call with its exact text, and several run a
 * table of inputs through one check. Bad input has two outcomes here: a malformed pattern comes
 * back unchanged, while the date, span and color parsers return an empty result.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.hpp"
#include "engine/base/color_text.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/format.hpp"
#include "engine/base/strings.hpp"
#include "engine/base/type_name.hpp"

namespace Kelvane {
namespace {

using namespace std::chrono_literals;

TEST(ShortNameOf, NamesAnObjectsOwnClassAsItIsWritten) {
  const AssetError missing("no such asset");
  const std::exception& thrown = missing;
  // typeid on a reference to a polymorphic class gives the object's own type, so the base
  // reference does not hide AssetError.
  EXPECT_EQ(ShortNameOf(typeid(thrown)), "AssetError");
  EXPECT_EQ(SpelledName(typeid(thrown)), "Kelvane::AssetError");
}

TEST(Strings, CaseLettersOfLatinGreekAndCyrillicAndLeaveTheRestAsItIs) {
  // Letters without a single-letter partner stay, such as ß in upper case and İ in lower case. The
  // last row ends in bytes that are not valid UTF-8, which must pass through untouched.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      // text, upper, lower
      {"Tippe hier, um das nächste Level zu spielen!", "TIPPE HIER, UM DAS NÄCHSTE LEVEL ZU SPIELEN!",
       "tippe hier, um das nächste level zu spielen!"},
      {"Ça coûte Ÿ ÿ straße", "ÇA COÛTE Ÿ Ÿ STRAßE", "ça coûte ÿ ÿ straße"},
      {"Łódź Čeština Ő ĳ", "ŁÓDŹ ČEŠTINA Ő Ĳ", "łódź čeština ő ĳ"},
      {"İstanbul ılık", "İSTANBUL ILIK", "istanbul ılık"},
      {"Ελληνικά ΆΈΉΊΌΎΏ ς", "ΕΛΛΗΝΙΚΆ ΆΈΉΊΌΎΏ Σ", "ελληνικά άέήίόύώ ς"},
      {"Привет, Ёлка! Ґ Ӂ Ԥ", "ПРИВЕТ, ЁЛКА! Ґ Ӂ Ԥ", "привет, ёлка! ґ ӂ ԥ"},
      {"日本 ✓ \xff\xc3", "日本 ✓ \xff\xc3", "日本 ✓ \xff\xc3"},
  };
  for (const auto& [text, upper, lower] : cases) {
    EXPECT_EQ(Strings::ToUpper(text), upper);
    EXPECT_EQ(Strings::ToLower(text), lower);
  }
  EXPECT_TRUE(Strings::ContainsIgnoringCase("Vor dem NÄCHSTEN Level", "nächsten"));
}

TEST(FormatText, FillsItemsInEveryStyle) {
  // D2 counts digits without the sign, so -7 becomes -07. In the triple braces the outer pairs are
  // escapes and the inner pair is the item.
  EXPECT_EQ(FormatText("{1:D2}:{0:00} {{{2}}}", 5, -7, "x"), "-07:05 {x}");
  // 0.1f must print as 0.1, not with the extra digits it shows when widened to double.
  EXPECT_EQ(FormatText("{0} {0:F2} {0:0.###} {1:N0} {1:X}", 0.1f, 1234567), "0.1 0.10 0.1 1,234,567 12D687");
  // A positive width pads on the left and a negative one on the right. -0.01 rounds to zero and
  // loses its sign.
  EXPECT_EQ(FormatText("[{0,3}|{0,-3}] {1:F1}", 7, -0.01), "[  7|7  ] 0.0");
}

TEST(FormatText, LeavesAMalformedPatternAsItIs) {
  // Besides broken syntax, this covers an index past the one argument given, an unknown style, and
  // a precision and a width that are too large.
  for (const char* pattern : {"{", "}", "{}", "{1}", "{0", "{-1}", "{a}", "{0:Q}", "{0:D999}", "{0,99999999}"}) {
    EXPECT_EQ(FormatText(pattern, 1), pattern);
  }
}

TEST(FormatText, APluralItemTakesTheFormOfItsNumbersCategory) {
  const std::string_view hints = "{0:plural:one={0} hint|other={0} hints}";
  EXPECT_EQ(FormatText(hints, 1), "1 hint");
  EXPECT_EQ(FormatText(hints, 5), "5 hints");
  EXPECT_EQ(FormatText(hints, 0), "0 hints");
  EXPECT_EQ(FormatText(hints, 1.5), "1.5 hints");
  // Text that reads as a number is counted like one.
  EXPECT_EQ(FormatText(hints, "1"), "1 hint");
  EXPECT_EQ(TryFormatText(hints, std::vector<FormatArgument>{1}, "de"), "1 hint");
  // The argument that counts is the item's; a form is a pattern of its own, bars and braces doubled within it.
  EXPECT_EQ(FormatText("Take {1:plural:one=it|other=all {1}}: {0}", "x", 3), "Take all 3: x");
  EXPECT_EQ(FormatText("{0:plural:one=a||b {{c}}|other=}!", 1), "a|b {c}!");
  // After {0}, the doubled brace gives a literal one and the last brace closes the item.
  EXPECT_EQ(FormatText("{0:plural:one=|other=cards {0}}}}", 2), "cards 2}");
  // The width applies to the finished form: "7h" is padded to six characters.
  EXPECT_EQ(FormatText("{0,6:plural:other={0}h}|", 7), "    7h|");
  // A form that the number's language lacks takes "other".
  EXPECT_EQ(FormatText("{0:plural:zero=none|other=some}", 0), "some");
}

TEST(FormatText, LeavesAMalformedPluralItemAsItIs) {
  // Among the faults are an unknown or repeated category, no "other" form, a form without "=", an
  // index with no argument, and a plural nested in a plural.
  for (const std::string& pattern : std::vector<std::string>{
           "{0:plural:once=a|other=b}", "{0:plural:one=a}", "{1:plural:other=b}", "{0:plural:other=b",
           "{0:plural:other=b|}", "{0:plural:one=a|one=b|other=c}", "{0:plural:other={1}}", "{0:plural:}",
           "{0:plural:other=b}}", "{x:plural:other=b}", "{0:plural:one=a|other={0:plural:other=b}}"}) {
    EXPECT_EQ(FormatText(pattern, 1), pattern);
  }
  // The pattern is well formed, but "many" has no number to choose a form by.
  EXPECT_EQ(FormatText("{0:plural:other=b}", "many"), "{0:plural:other=b}");
}

TEST(DateTime, ReadsAndWritesIso8601) {
  for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:01.25Z", "9999-12-31T23:59:59.9999999"}) {
    EXPECT_EQ(DateTime::ParseIso8601(text).value().ToIso8601(), text);
  }
  // Half past two at an offset of +02:30 is midnight UTC, the Unix epoch.
  EXPECT_EQ(DateTime::ParseIso8601("1970-01-01T02:30:00+02:30"), DateTime::FromUnix(0s));
  EXPECT_EQ(DateTime::ParseIso8601("0001-01-01"), DateTime());
  // The table covers a 29 February outside a leap year, year 0, hour 24, trailing text and a year
  // too large to hold.
  for (const char* text : {"", "2023-02-29", "0000-01-01", "2024-01-01T24:00", "2024-01-01x", "99999999999-1-1"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
  }
}

TEST(TimeSpan, ReadsAndWritesItsText) {
  // 49 hours are 2 days and 1 hour, and the fraction is written with seven digits. The parser
  // below also takes the short ".5".
  EXPECT_EQ(FormatTimeSpan(-(49h + 5s + 500ms)), "-2.01:00:05.5000000");
  EXPECT_EQ(ParseTimeSpan("-2.01:00:05.5"), -(49h + 5s + 500ms));
  EXPECT_EQ(ParseTimeSpan("00:01:00"), 1min);
  EXPECT_FALSE(ParseTimeSpan("1.5"));
  EXPECT_FALSE(ParseTimeSpan("00:60:00"));
}

TEST(ColorText, ReadsAndWritesHex) {
  // Each short digit is doubled, so f80 reads as FF8800. Full opacity is left out when writing,
  // whereas the alpha of 80 below is kept.
  EXPECT_EQ(FormatColor(ParseColor("#f80").value()), "#FF8800");
  EXPECT_EQ(FormatColor(ParseColor("#01020380").value()), "#01020380");
  for (const char* text : {"", "fff", "#12345", "#12345g", "#-1-1-1"}) EXPECT_FALSE(ParseColor(text)) << text;
}

// 2.5 goes down and 3.5 goes up, unlike std::round, which takes halves away from zero.
TEST(RoundToInt, TakesHalvesToTheEvenNumber) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(-0.5), 0);
}

}  // namespace
}  // namespace Kelvane
