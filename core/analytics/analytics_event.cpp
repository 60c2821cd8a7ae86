#include "core/analytics/analytics_event.hpp"

#include "engine/base/type_name.hpp"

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

AnalyticsEvent AnalyticsEvent::WithParams(const EventParameters& extra) const {
  AnalyticsEvent copy = *this;
  copy._className = _className.empty() ? ShortNameOf(typeid(*this)) : _className;
  for (const auto& [key, value] : extra) copy._parameters[key] = value;
  return copy;
}

std::string AnalyticsEvent::ToString() const {
  const std::string className = _className.empty() ? ShortNameOf(typeid(*this)) : _className;
  std::string text = fmt::format("{} ({}) with params:\n", Printable(_name), className);
  if (_parameters.empty()) text += "Empty\n";
  for (const auto& [key, value] : _parameters) text += fmt::format("{}: {}\n", Printable(key), Printable(value));
  return text;
}

}  // namespace Kelvane::Core
