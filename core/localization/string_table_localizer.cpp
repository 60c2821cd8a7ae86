/*
 * Turns a key and its arguments into text. TranslateWith finds a locale that has the key, lets
 * FormOf choose among the forms of a plural text and fills the result with the arguments. A
 * missing key or plural form is logged and answered with a substitute text, and _reported keeps
 * repeats out of the log.
 */
#include "core/localization/string_table_localizer.hpp"

#include "engine/base/strings.hpp"

namespace Kelvane::Core {

class ConfigService;

void StringTableLocalizer::Describe(Type<StringTableLocalizer>& type) {
  type.Bases<Service, ILocalizer>();
  RequireService<ConfigService>(type);
}

std::string StringTableLocalizer::TranslateWith(const std::string& key,
                                                std::span<const FormatArgument> arguments) const {
  const Locale* locale = _tables.LocaleOf(key);
  if (!locale) {
    // No error: a text can be missing from a table in any language, and the tables say what stands for it.
    if (_reported.insert(key).second) LogWarning(fmt::format("No translation for \"{}\"", key));
    return StringTables::MissingTranslation(key);
  }
  // The locale found may be the fallback, so its own plural rules apply: with German selected and
  // a key only in English, the English forms are used.
  const auto& plurals = _tables.PluralsOf(*locale);
  const auto plural = plurals.find(key);
  const std::string& text =
      plural == plurals.end() ? _tables.TableOf(*locale).at(key) : FormOf(key, plural->second, *locale, arguments);
  // A text that cannot be filled is shown as it stands, placeholders included.
  return TryFormatText(text, arguments, locale->Code).value_or(text);
}

const std::string& StringTableLocalizer::FormOf(const std::string& key, const PluralText& plural, const Locale& locale,
                                                std::span<const FormatArgument> arguments) const {
  const std::string& other = plural.Forms.at(PluralCategory::Other);
  // A label's own text, which something else fills in later, counts nothing yet.
  if (arguments.empty()) return other;
  // An index past the end gives no number instead of reading out of range: index 1 with a single
  // argument ends in the report and the "other" form.
  const auto number =
      size_t(plural.Number) < arguments.size() ? NumberIn(arguments[plural.Number]) : std::optional<double>();
  if (!number) {
    ReportOnce(
        fmt::format("\"{}\" in {} is counted by argument {}, which is not a number", key, locale.Code, plural.Number));
    return other;
  }
  const PluralCategory category = PluralCategoryOf(locale.Code, *number);
  if (const auto form = plural.Forms.find(category); form != plural.Forms.end()) return form->second;
  ReportOnce(fmt::format("\"{}\" in {} has no \"{}\" form", key, locale.Code, NameOf(category)));
  return other;
}

void StringTableLocalizer::ReportOnce(std::string problem) const {
  if (_reported.insert(problem).second) LogError(problem);
}

std::string StringTableLocalizer::TranslateTime(TimeSpan time, bool isShort) const {
  const int64_t total = std::chrono::duration_cast<std::chrono::seconds>(std::max(time, TimeSpan())).count();
  const int64_t days = total / 86'400;
  const int64_t hours = total / 3'600 % 24;
  const int64_t minutes = total / 60 % 60;
  const int64_t seconds = total % 60;

  // 90,061 seconds are 1 day, 1 hour, 1 minute and 1 second: short gives 1:01:01:01, long only the
  // days and hours. A negative time has become zero above.
  if (isShort) {
    if (days > 0) return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
  }
  const auto unit = [this](int64_t count, const char* key) { return fmt::format("{}{} ", count, Translate(key)); };
  if (days > 0) return unit(days, "day.short.title") + unit(hours, "hour.short.title");
  if (hours > 0) return unit(hours, "hour.short.title") + unit(minutes, "minute.short.title");
  return unit(minutes, "minute.short.title") + unit(seconds, "second.short.title");
}

}  // namespace Kelvane::Core
