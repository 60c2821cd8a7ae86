/*
 * Loads a language's text documents on first use and looks keys up in the selected locale, then in
 * the first available one. TextsOf fills a plain and a plural table per locale, and the lookups go
 * through it. ReadValue and WriteValue convert single entries from and to JSON, where a plural
 * text is an object and a plain one a string.
 */
#include "core/localization/string_tables.hpp"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

void ReadValue(TextEntry& entry, const Json& json, JsonReader& reader) {
  if (!json.is_object()) return reader.Read(entry.Text, json);
  PluralText plural;
  for (const auto& [name, value] : json.items()) {
    if (name == "number") {
      reader.Read(plural.Number, value);
      if (plural.Number < 0) reader.Fail("\"number\" is the index of an argument");
    } else if (const auto category = PluralCategoryNamed(name)) {
      reader.Read(plural.Forms[*category], value);
    } else {
      reader.Fail(fmt::format("\"{}\" is not a plural form", name));
    }
  }
  const auto other = plural.Forms.find(PluralCategory::Other);
  if (other == plural.Forms.end()) reader.Fail("a plural text needs its \"other\" form");
  // Copied while the iterator still points into plural, which the next line moves away.
  entry.Text = other->second;
  entry.Plural = std::move(plural);
}

void WriteValue(const TextEntry& entry, Json& json, JsonWriter& writer) {
  if (!entry.Plural) return writer.Write(entry.Text, json);
  json = Json::object();
  // The default index 0 is left out, and reading restores it.
  if (entry.Plural->Number != 0) json["number"] = entry.Plural->Number;
  for (const auto& [category, text] : entry.Plural->Forms) json[std::string(NameOf(category))] = text;
}

std::string PatternOf(const PluralText& plural) {
  std::vector<std::string> forms;
  for (const auto& [category, text] : plural.Forms)
    forms.push_back(fmt::format("{}={}", NameOf(category), Strings::Replace(text, "|", "||")));
  return fmt::format("{{{}:plural:{}}}", plural.Number, fmt::join(forms, "|"));
}

StringTables::StringTables() {
  const auto& locales = AvailableLocales();
  const auto own = std::ranges::find(locales, Host::Current().Device().Language, &Locale::Code);
  // A device language that is not in the list, such as fr, gives English, the first locale.
  SelectedLocale.Set(own != locales.end() ? *own : locales.front());
}

const std::vector<Locale>& StringTables::AvailableLocales() {
  static const std::vector<Locale> locales{{"en", "English"}, {"de", "Deutsch"}};
  return locales;
}

const StringTables::Texts& StringTables::TextsOf(const Locale& locale) {
  using Document = std::unordered_map<std::string, TextEntry>;
  // Only the first request for a locale loads it. References handed out stay valid when another
  // locale is added, since std::map does not move its elements.
  const auto [entry, isNew] = _texts.try_emplace(locale.Code);
  if (isNew) {
    Assets& assets = Assets::Current();
    // A key is one text: one given again in another document keeps its first, and the second is reported.
    std::unordered_map<std::string, std::string> origins;
    for (const std::string& address : assets.List("texts/" + locale.Code)) {
      for (const auto& [key, text] : *assets.Load<Document>(address)) {
        const auto [origin, isFirst] = origins.try_emplace(key, address);
        if (!isFirst) {
          Log::Error(fmt::format("The text \"{}\" of {} is given again in {}, which is ignored", key, origin->second,
                                 address));
          continue;
        }
        // A plural text goes into both tables, so lookups need only ask the plain one whether a
        // key exists.
        entry->second.Plain.emplace(key, text.Text);
        if (text.Plural) entry->second.Plurals.emplace(key, *text.Plural);
      }
    }
  }
  return entry->second;
}

const StringTables::Table& StringTables::TableOf(const Locale& locale) { return TextsOf(locale).Plain; }

const StringTables::PluralTable& StringTables::PluralsOf(const Locale& locale) { return TextsOf(locale).Plurals; }

const Locale* StringTables::LocaleOf(const std::string& key) {
  // An empty text counts as present and stops the search. The first pointer leads into
  // SelectedLocale itself, so a result must not be kept across a change of locale.
  for (const Locale* locale : {&SelectedLocale.Value(), &AvailableLocales().front()}) {
    if (TableOf(*locale).contains(key)) return locale;
  }
  return nullptr;
}

const std::string* StringTables::Find(const std::string& key) {
  const Locale* locale = LocaleOf(key);
  return locale ? &TableOf(*locale).at(key) : nullptr;
}

}  // namespace Kelvane::Core
