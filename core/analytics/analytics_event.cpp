#include "core/analytics/analytics_event.hpp"

namespace Kelvane::Core {

namespace {

/// Names and values may come from a campaign: a line break or a control character in one cannot fake a log line.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      printable += fmt::format("\\x{:02x}", byte);
    } else {
      printable += c;
    }
  }
  return printable;
}

}  // namespace

std::string AnalyticsEvent::ToString() const {
  std::string text = Printable(_name) + " with params:\n";
  if (_parameters.empty()) text += "Empty\n";
  for (const auto& [key, value] : _parameters) text += fmt::format("{}: {}\n", Printable(key), Printable(value));
  return text;
}

}  // namespace Kelvane::Core
