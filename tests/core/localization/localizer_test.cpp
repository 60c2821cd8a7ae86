/*
 * Checks the string tables of the languages and the localizer that looks texts up in them. Two
 * tests hold the shipped tables against each other and against the keys that templates and scenes
 * show, while others provide small text documents of their own. Such a document has to be there
 * before the tables are first asked for its language. Plural texts pick a form by number and
 * language, and the tests read what was reported about them through TakeErrors.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "core/localization/string_table_localizer.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using namespace std::chrono_literals;

class LocalizerTest : public SceneTest {
 protected:
  // Declared before the localizer, which is built from it and must be destroyed first.
  StringTables _tables;
  StringTableLocalizer _localizer{_tables};
};

/// Each key with the format items of its text.
std::map<std::string, std::set<std::string>> ShapeOf(const StringTables::Table& table) {
  // Matches the brace and the number only, so "{0}" and "{0:N2}" both give "{0". How an item is
  // formatted may differ between languages, but not which arguments are used.
  const std::regex item(R"(\{\d+)");
  std::map<std::string, std::set<std::string>> shape;
  // The index adds the key even for a text without items, so a key that one language lacks shows
  // up in a comparison. As the items form a set, their order and repeats do not count.
  for (const auto& [key, text] : table)
    shape[key].insert(std::sregex_token_iterator(text.begin(), text.end(), item), {});
  return shape;
}

/// The keys of the texts that a template or a scene shows; what a template exposes under "key" is a node's name.
void CollectKeys(const nlohmann::json& json, std::set<std::string>& keys) {
  if (json.is_array()) {
    for (const nlohmann::json& item : json) CollectKeys(item, keys);
  } else if (json.is_object()) {
    for (const auto& [name, value] : json.items()) {
      // A "key" that holds something other than a string is walked like any other member. Plain
      // values end the descent.
      if (name == "key" && value.is_string()) {
        keys.insert(value.get<std::string>());
      } else if (name != "exposes") {
        CollectKeys(value, keys);
      }
    }
  }
}

TEST_F(LocalizerTest, EveryTextThatADocumentShowsIsInEveryLanguage) {
  std::set<std::string> keys;
  for (const char* folder : {"templates", "scenes"}) {
    for (const std::string& address : _assets.List(folder)) {
      if (!_assets.HasFile(address + ".json")) continue;
      // The last two arguments make a malformed document throw and allow comments in it.
      CollectKeys(nlohmann::json::parse(_assets.ReadFile(address + ".json"), nullptr, true, true), keys);
    }
  }
  // Guards against a search that finds nothing, since the loops below would pass on an empty set.
  ASSERT_THAT(keys, testing::Contains("loading.screen.tite.zovavod"));
  for (const Locale& locale : StringTables::AvailableLocales()) {
    for (const std::string& key : keys)
      EXPECT_TRUE(_tables.TableOf(locale).contains(key)) << locale.Code << ": " << key;
  }
}

TEST_F(LocalizerTest, EveryLanguageHasEveryKeyWithTheSameItems) {
  const auto& locales = StringTables::AvailableLocales();
  for (const Locale& locale : locales) {
    // Equality with the first language catches keys that are too many as well as those that are
    // lacking.
    EXPECT_THAT(ShapeOf(_tables.TableOf(locale)), testing::ContainerEq(ShapeOf(_tables.TableOf(locales.front()))))
        << locale.Code;
  }
}

TEST_F(LocalizerTest, AKeyGivenInTwoDocumentsKeepsItsFirstTextAndNamesBoth) {
  _assets.Provide("texts/en/test_a.json", R"({"test.twice": "Tasks", "test.once": "Hen"})");
  _assets.Provide("texts/en/test_b.json", R"({"test.twice": "Event farm"})");
  StringTables tables;
  const StringTables::Table& table = tables.TableOf(StringTables::AvailableLocales()[0]);
  EXPECT_EQ(table.at("test.twice"), "Tasks");
  EXPECT_EQ(table.at("test.once"), "Hen");
  // Exactly one error is expected, and it has to name the key and both documents.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("test.twice"),
                                                                testing::HasSubstr("texts/en/test_a"),
                                                                testing::HasSubstr("texts/en/test_b"))));
}

TEST_F(LocalizerTest, AMissingKeyIsNoErrorAndGivesTheTablesTextForIt) {
  EXPECT_EQ(_localizer.Translate("no.such.key"), StringTables::MissingTranslation("no.such.key"));
  EXPECT_NE(_localizer.Translate("no.such.key"), "");
  EXPECT_EQ(_localizer.TryTranslate("no.such.key"), StringTables::MissingTranslation("no.such.key"));
  // TextOrKey is the one that falls back to the key itself; the two calls above give the tables'
  // own text for a missing key.
  EXPECT_EQ(_localizer.TextOrKey("no.such.key"), "no.such.key");
  EXPECT_EQ(_localizer.TextOrKey("button.buy"), _localizer.Translate("button.buy"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// A localiser whose every lookup fails.
class BrokenLocalizer final : public ILocalizer {
 public:
  // Claims to have each key, so a caller that asks first still goes on to the lookup that throws.
  bool HasTranslate(const std::string&) const override { return true; }
  std::string TranslateWith(const std::string&, std::span<const FormatArgument>) const override {
    throw Error("the tables are gone");
  }
  std::string TranslateTime(TimeSpan, bool) const override { return ""; }
  Observable<> OnLocaleChanged() const override { return {}; }
  std::string LanguageCode() const override { return "en"; }
};

TEST_F(LocalizerTest, ATryOfAKeyWithAnEmptyTextOrALookupThatThrowsGivesNothing) {
  _assets.Provide("texts/en/test_empty.json", R"({"test.empty": ""})");
  StringTables tables;
  StringTableLocalizer localizer(tables);
  // The key is in the table, but its empty text counts as nothing to show. A key that is in no
  // table gives the tables' replacement text instead.
  EXPECT_EQ(localizer.TryTranslate("test.empty"), std::nullopt);
  EXPECT_EQ(localizer.TextOrKey("test.empty"), "test.empty");
  EXPECT_EQ(BrokenLocalizer().TryTranslate("button.buy", 3), std::nullopt);
}

TEST_F(LocalizerTest, AnAsynchronousTranslationArrivesWithTheNextFrame) {
  const Task<std::string> text = _localizer.TranslateAsync("button.buy");
  // The text could be had at once, but the task must not complete before a frame has run.
  EXPECT_FALSE(text.IsCompleted());
  RunFrames(1);
  ASSERT_TRUE(text.IsCompleted());
  EXPECT_EQ(text.Result(), _localizer.Translate("button.buy"));
  EXPECT_FALSE(text.Result().empty());
}

class PluralTest : public SceneTest {
 protected:
  // The tables are built before this body runs and still find these texts, so a document only has
  // to be provided before the first lookup.
  PluralTest() {
    _assets.Provide("texts/en/test_plurals.json", R"({
      "test.cards": {"one": "{0} card", "other": "{0} cards"},
      "test.sets": {"number": 1, "one": "{0} of {1} set", "other": "{0} of {1} sets"},
      "test.stars": {"other": "{0} stars"},
      "test.only.english": {"one": "{0} hen", "other": "{0} hens"}
    })");
    _assets.Provide("texts/de/test_plurals.json", R"({
      "test.cards": {"one": "{0} Karte", "other": "{0} Karten"},
      "test.sets": {"number": 1, "one": "{0} von {1} Album", "other": "{0} von {1} Alben"},
      "test.stars": {"other": "{0} Sterne"}
    })");
  }

  // The code must be one of the available locales, as the found position is dereferenced
  // unchecked.
  void Select(std::string_view code) {
    _tables.SelectedLocale.Set(*std::ranges::find(StringTables::AvailableLocales(), code, &Locale::Code));
  }

  StringTables _tables;
  StringTableLocalizer _localizer{_tables};
};

TEST_F(PluralTest, ANumberTakesTheFormOfItsLanguagesRule) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"en", 0, "0 cards"},  {"en", 1, "1 card"},  {"en", 2, "2 cards"},  {"en", 21, "21 cards"},
      {"de", 0, "0 Karten"}, {"de", 1, "1 Karte"}, {"de", 2, "2 Karten"}, {"de", 21, "21 Karten"},
  };
  for (const auto& [language, number, text] : cases) {
    Select(language);
    EXPECT_EQ(_localizer.Translate("test.cards", number), text) << language << " " << number;
  }
  Select("en");
  // 1.5 is not "one" in English and takes the "other" form, while a text that reads as a number
  // counts as that number.
  EXPECT_EQ(_localizer.Translate("test.cards", 1.5), "1.5 cards");
  EXPECT_EQ(_localizer.Translate("test.cards", "1"), "1 card");
}

TEST_F(PluralTest, TheArgumentThatCountsIsTheOneTheTextNames) {
  Select("de");
  EXPECT_EQ(_localizer.Translate("test.sets", 1, 32), "1 von 32 Alben");
  EXPECT_EQ(_localizer.Translate("test.sets", 0, 1), "0 von 1 Album");
  // For a plural text the plain table holds the "other" form.
  EXPECT_EQ(_tables.TableOf(StringTables::AvailableLocales()[1]).at("test.sets"), "{0} von {1} Alben");
}

TEST_F(PluralTest, AMissingFormOrCountFallsBackToOtherAndIsReportedOnce) {
  Select("de");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(_localizer.Translate("test.stars", 1), "1 Sterne");
    EXPECT_EQ(_localizer.Translate("test.cards", "many"), "many Karten");
    EXPECT_EQ(_localizer.Translate("test.cards"), "{0} Karten");
  }
  // Six lookups leave two errors. "many" and the call without arguments share one report, since
  // both lack a number in argument 0 of the same key.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"test.stars\" in de has no \"one\" form"),
                                                 testing::HasSubstr("\"test.cards\" in de is counted by argument 0")));
  // German does not have this key, so the English text is used together with its English form for
  // 1.
  EXPECT_EQ(_localizer.Translate("test.only.english", 1), "1 hen");
}

TEST_F(PluralTest, AFaultyPluralTextIsRefusedNamingItsDocumentAndKey) {
  // The first text has no "other" form, the second has a form with an unknown name, and the third
  // counts by a negative argument number.
  for (const char* text : {R"({"one": "{0} card"})", R"({"one": "card", "several": "cards", "other": "cards"})",
                           R"({"number": -1, "other": "cards"})"}) {
    _assets.Provide("texts/en/test_plurals.json", fmt::format(R"({{"test.cards": {}}})", text));
    // New tables are needed in each turn to read the document that has just replaced the one
    // before.
    StringTables tables;
    EXPECT_THAT([&] { tables.TableOf(StringTables::AvailableLocales()[0]); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(testing::HasSubstr("texts/en/test_plurals"), testing::HasSubstr("test.cards"))))
        << text;
  }
}

TEST_F(LocalizerTest, DurationsHaveAClockFormAndAUnitForm) {
  // The unit form shows two neighbouring units and drops the rest: 1h 2min 3s loses its seconds,
  // and 48h 4min 5s gives "2d 0h " without its minutes. The space at the end belongs to the form.
  // The clock form shows hours and days only once the time reaches them.
  const std::tuple<TimeSpan, std::string, std::string> cases[] = {
      {0s, "00:00", "0m 0s "}, {1h + 2min + 3s, "01:02:03", "1h 2m "}, {48h + 4min + 5s, "2:00:04:05", "2d 0h "}};
  for (const auto& [time, clock, units] : cases) {
    EXPECT_EQ(_localizer.TranslateTime(time, true), clock);
    EXPECT_EQ(_localizer.TranslateTime(time, false), units);
  }
  _tables.SelectedLocale.Set(StringTables::AvailableLocales()[1]);
  EXPECT_EQ(_localizer.TranslateTime(61s, false), "1Min 1Sek ");
}

}  // namespace
TEST_F(PluralTest, APluralTextAsOnePatternSaysWhatTheTextSays) {
  for (const Locale& locale : StringTables::AvailableLocales()) {
    Select(locale.Code);
    const std::string pattern = PatternOf(_tables.PluralsOf(locale).at("test.sets"));
    // The count is the second argument, so 0, 1 and 2 vary the form while the 3 in front must have
    // no say in it.
    for (const int count : {0, 1, 2}) {
      EXPECT_EQ(TryFormatText(pattern, std::vector<FormatArgument>{3, count}, locale.Code),
                _localizer.Translate("test.sets", 3, count));
    }
  }
  // A "|" within a form is doubled to tell it from the one that parts the forms. The 2 is the
  // number of the argument that counts.
  EXPECT_EQ(PatternOf({{{PluralCategory::One, "a|b"}, {PluralCategory::Other, "{0} c"}}, 2}),
            "{2:plural:one=a||b|other={0} c}");
}

}  // namespace Kelvane::Core
