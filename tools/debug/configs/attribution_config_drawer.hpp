#pragma once

#include "core/attribution/attribution_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Core {
class ConfigService;
}

namespace Kelvane::Tools {

/// The section's own fields; under a title its milestones, and under another those of every other section, each
/// milestone boxed under its name.
class AttributionConfigDrawer final : public ConfigSectionDrawer<Core::AttributionConfig> {
 public:
  explicit AttributionConfigDrawer(Core::ConfigService& configs) : _configs(configs) {}

 private:
  bool Draw(Utilities::Prefs& prefs, Core::AttributionConfig& config) override;

  Core::ConfigService& _configs;
};

}  // namespace Kelvane::Tools
