/*
 * Draws the balance fields in the general way, except the revive limit, which gets a slider from 0
 * to MostLimitedLevels.
 */
#include "tools/debug/configs/balance_config_drawer.hpp"

#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

bool BalanceConfigDrawer::Draw(Utilities::Prefs&, Zovavod::BalanceConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config), {"RevivesByRewardLimited"});
  const Disposable section = BeginSection("RevivesByRewardLimited");
  // The slider works on a double, so the limit is copied out and rounded back only after a change.
  auto limit = double(config.RevivesByRewardLimited.LevelLimit);
  if (DrawSliderField("LevelLimit", limit, 0, MostLimitedLevels, 0)) {
    config.RevivesByRewardLimited.LevelLimit = RoundToInt(limit);
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools
