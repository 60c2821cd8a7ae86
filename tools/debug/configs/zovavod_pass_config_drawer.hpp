#pragma once

#include "core/battle_pass/battle_pass_config.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The horseshoes of each kind of level, each entry with its mode, difficulty and count; then the rewards bubble and
/// the rest of the game's pass settings.
class ZovavodPassConfigDrawer final : public ConfigSectionDrawer<Zovavod::ZovavodPassConfig> {
 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::ZovavodPassConfig& config) override;
};

/// The framework's pass settings, then its panel's headers, each with its view and its id.
class BattlePassConfigDrawer final : public ConfigSectionDrawer<Core::BattlePassConfig> {
 private:
  bool Draw(Utilities::Prefs& prefs, Core::BattlePassConfig& config) override;
};

}  // namespace Kelvane::Tools
