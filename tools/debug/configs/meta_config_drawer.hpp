#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/collections/generator_configs.hpp"
#include "game/data/meta/meta_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The meta configuration's fields, then each table of card generators by id, each generator with its own editor.
class MetaConfigDrawer final : public ConfigSectionDrawer<Zovavod::MetaConfig> {
 public:
  /// The tiers of each group: a row for each, by the open sets it spans, that "-" removes, and "+" for one more.
  /// The editor of the settings' own kind; nothing for another kind.
  static bool DrawAnyConfig(Collections::BaseGeneratorConfig& config);
  static bool DrawConfig(Zovavod::GeneralCardGeneratorConfig& config);
  /// The counts of cards, then the sets whose cards are given in place of drawn ones.
  static bool DrawConfig(Zovavod::IntroFlowNewCardGeneratorConfig& config);
  static bool DrawConfig(Zovavod::IntroFlowOldCardGeneratorConfig& config);
  /// The counts of each group.
  static bool DrawConfig(Zovavod::LocationCompleteCardGeneratorConfig& config);

  /// "from 3 to 5 (inclusive):", up to the open sets of the next tier, or to "∞" for the last.
  static std::string TierLabel(const std::vector<Zovavod::GeneralCardGeneratorConfig::GenerateData>& tiers,
                               size_t index);

 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::MetaConfig& config) override;
  /// A group of generators under its title, in the order in which the page first found them; a renamed one keeps its
  /// place.
  template <class Config>
  bool DrawTable(Utilities::Prefs& prefs, const std::string& title, const std::string& name,
                 std::map<std::string, Config>& table);

  /// By the group's member name: its generators' ids in drawing order.
  std::map<std::string, std::vector<std::string>> _generatorsQueue;
};

}  // namespace Kelvane::Tools
