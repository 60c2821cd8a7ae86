#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/plural.hpp"
#include "engine/describe/json.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

struct Locale {
  std::string Code;
  /// In its own language.
  std::string DisplayName;

  friend bool operator==(const Locale&, const Locale&) = default;
};

/// A text that says a number in the words of its language's plural forms. A document gives it as an object of the
/// forms by their names, with "other" among them; "number" is the index of the argument that picks one (0 unless
/// given):
///
///     "zovavod.mode.free.levels.plural": { "one": "level", "other": "levels" },
///     "zovavod.collection.bubble.cards.plurals.count": { "number": 1, "one": "{0} of {1} card", "other": "{0} of {1}
///     cards" }
struct PluralText {
  std::map<PluralCategory, std::string> Forms;
  int Number = 0;
};

/// The plural text as one pattern that `TryFormatText` fills with the language's forms:
/// `{1:plural:one={0} of {1} card|other={0} of {1} cards}`.
std::string PatternOf(const PluralText& plural);

/// One entry of a text document: a text, or a plural text and its "other" form.
struct TextEntry {
  std::string Text;
  std::optional<PluralText> Plural;
};
void ReadValue(TextEntry& entry, const Json& json, JsonReader& reader);
void WriteValue(const TextEntry& entry, Json& json, JsonWriter& writer);

/// The game's texts in every language. A locale's table is all the documents under "texts/<code>/".
class StringTables {
 public:
  /// A plural text is here by its "other" form.
  using Table = std::unordered_map<std::string, std::string>;
  using PluralTable = std::unordered_map<std::string, PluralText>;

  /// Selects the device's language if there is a table for it.
  StringTables();

  /// The first is the one that the others fall back on.
  static const std::vector<Locale>& AvailableLocales();
  const Table& TableOf(const Locale& locale);
  const PluralTable& PluralsOf(const Locale& locale);
  /// In the selected locale, or else in the fallback. Null when neither has the key.
  const std::string* Find(const std::string& key);
  /// The locale whose text `Find` gives.
  const Locale* LocaleOf(const std::string& key);
  /// What stands for a key that no table has: the key in brackets, so that the gap shows and names itself.
  static std::string MissingTranslation(const std::string& key) { return "[" + key + "]"; }

  ReactiveProperty<Locale> SelectedLocale;

 private:
  struct Texts {
    Table Plain;
    PluralTable Plurals;
  };

  const Texts& TextsOf(const Locale& locale);

  std::map<std::string, Texts> _texts;
};

}  // namespace Kelvane::Core
