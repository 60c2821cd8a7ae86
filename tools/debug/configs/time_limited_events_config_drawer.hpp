#pragma once

#include <map>
#include <string>

#include "game/data/events/time_limited_events_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The switches of the event modes, then every mode's item with the rewards of its chest.
class TimeLimitedEventsConfigDrawer final : public ConfigSectionDrawer<Zovavod::TimeLimitedEventsConfig> {
 public:
  bool DrawEvents(Zovavod::EventConfigData& events);
  bool DrawReward(Zovavod::RewardChestSetup& chest);
  static bool DrawCollectionGenerator(Zovavod::CollectionGeneratorData& generator);
  /// A picker that lists every value while it is open. Rows at one index share its open state.
  template <DescribedEnum E>
  bool DrawEnumField(std::string_view label, E& value, int index, float size, float labelSize) {
    auto number = int64_t(value);
    const bool changed = DrawEnumField(label, number, EnumOf<E>(), index, size, labelSize);
    value = E(number);
    return changed;
  }

 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::TimeLimitedEventsConfig& config) override;
  bool DrawEnumField(std::string_view label, int64_t& number, const EnumInfo& values, int index, float size,
                     float labelSize);

  /// Keyed "T_" and the row's index.
  std::map<std::string, bool> _enumFoldouts;
};

}  // namespace Kelvane::Tools
