#pragma once

#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Core {

/// One header view of the pass panel, by its id.
struct BattlePassHeader {
  static void Describe(Type<BattlePassHeader>& type);

  std::string Id;
  Utilities::AssetReference Reference;
};

/// The framework's settings of the season pass: its widget, the pause before the panel shows new progress, whether
/// several passes run at once, and the panel's headers.
class BattlePassConfig final : public ConfigSection {
 public:
  static constexpr std::string_view BattlePassAllowMultipleFeature = "battle_pass_allow_multiple";

  static void Describe(Type<BattlePassConfig>& type);
  std::string Name() const override { return "BattlePassConfig"; }

  /// The header of that id, else the default one; throws when neither is there.
  const Utilities::AssetReference& GetHeaderById(const std::string& headerId) const;

  /// The framework's pass widget, for offers whose badge asks for "default_battle_pass_lto".
  Utilities::AssetReference BattlePassLtoTemplate;
  /// Seconds.
  float BattlePassValuesUpdateDelay = 1;
  /// A new pass leaves the running ones running; read when a pass starts.
  bool BattlePassAllowMultiple = false;
  std::string HeaderDefaultId = "header_default";
  std::vector<BattlePassHeader> Headers;
};

}  // namespace Kelvane::Core
