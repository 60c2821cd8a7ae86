#pragma once

#include "core/analytics/analytics_config.hpp"
#include "core/analytics/analytics_event.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// Shows, for each driver, the user properties it takes, and a checkbox for every known event and for each of its
/// parameters.
class AnalyticsConfigDrawer final : public ConfigSectionDrawer<Core::AnalyticsConfig> {
 public:
  explicit AnalyticsConfigDrawer(std::vector<Core::EventSchema*> events) : _events(std::move(events)) {}

 private:
  bool Draw(Utilities::Prefs& prefs, Core::AnalyticsConfig& config) override;
  bool DrawDriver(Utilities::Prefs& prefs, const std::string& name, Core::AnalyticsDriverConfig& driver,
                  ObjectRef fields);
  /// Drops the entries of events that the program no longer has, and those that disable nothing.
  void Prune(Core::AnalyticsDriverConfig& driver) const;

  std::vector<Core::EventSchema*> _events;
  /// Whether the last pass edited the page, whose entries are then kept as the tester left them.
  bool _changed = false;
};

}  // namespace Kelvane::Tools
