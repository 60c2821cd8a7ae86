#include "core/analytics/analytics_event.hpp"

namespace Kelvane::Core {

std::string AnalyticsEvent::ToString() const {
  std::string text = _name + " with params:\n";
  if (_parameters.empty()) text += "Empty\n";
  for (const auto& [key, value] : _parameters) text += fmt::format("{}: {}\n", key, value);
  return text;
}

}  // namespace Kelvane::Core
