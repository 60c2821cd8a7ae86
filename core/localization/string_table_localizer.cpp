#include "core/localization/string_table_localizer.hpp"

namespace Kelvane::Core {

class ConfigService;

void StringTableLocalizer::Describe(Type<StringTableLocalizer>& type) {
  type.Bases<Service, ILocalizer>();
  RequireService<ConfigService>(type);
}

std::string StringTableLocalizer::TranslateWith(const std::string& key,
                                                std::span<const FormatArgument> arguments) const {
  const std::string* text = _tables.Find(key);
  if (!text) {
    LogError(fmt::format("No translation for \"{}\"", key));
    return {};
  }
  return TryFormatText(*text, arguments).value_or(*text);
}

std::string StringTableLocalizer::TranslateTime(TimeSpan time, bool isShort) const {
  const int64_t total = std::chrono::duration_cast<std::chrono::seconds>(std::max(time, TimeSpan())).count();
  const int64_t days = total / 86'400;
  const int64_t hours = total / 3'600 % 24;
  const int64_t minutes = total / 60 % 60;
  const int64_t seconds = total % 60;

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
