/*
 * Writes the game's prefixed lines to the engine log. The object variants fill their format first
 * and then go through the string variants, which take the result as an argument, so braces in it
 * are not read as placeholders again.
 */
#include "game/analytics/custom_logs.hpp"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/base/log.hpp"

namespace Kelvane::Zovavod::CommonServices {

void CustomLogs::StringLog(std::string_view message) { Log::Info(fmt::format("{}{}", Prefix, message)); }

void CustomLogs::StringLogError(std::string_view message) { Log::Error(fmt::format("{}{}", Prefix, message)); }

void CustomLogs::ObjectLog(std::string_view format, Values values) { StringLog(Fill(format, values)); }

void CustomLogs::ObjectLogError(std::string_view format, Values values) { StringLogError(Fill(format, values)); }

std::string CustomLogs::Fill(std::string_view format, Values values) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  // An absent value still takes its place, so later indexes do not shift. JSON strings keep their
  // quotes.
  for (const auto& value : values) arguments.push_back(value ? value->dump() : std::string());
  try {
    return fmt::vformat(format, arguments);
  } catch (const fmt::format_error&) {
    // A line with a broken format still says what it was about.
    return std::string(format);
  }
}

}  // namespace Kelvane::Zovavod::CommonServices
