#include "tools/debug/configs/zovavod_pass_config_drawer.hpp"

#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

bool ZovavodPassConfigDrawer::Draw(Utilities::Prefs&, Zovavod::ZovavodPassConfig& config) {
  bool edited = DrawRecordList("ZovavodPass horseshoe accrual setups:", config.ZovavodPassHorseshoeAccrual,
                               [](Zovavod::ZovavodPassHorseshoeAccrualSetup& setup) {
                                 bool changed = DrawEnumField("Mode", setup.Mode);
                                 changed |= DrawEnumField("Complexity", setup.Difficulty);
                                 int64_t count = setup.HorseshoeCount;
                                 if (DrawIntField("HorseshoeCount", count, 0, 1000)) {
                                   setup.HorseshoeCount = int(count);
                                   changed = true;
                                 }
                                 return changed;
                               });
  {
    const Disposable bubble = BeginSection("BubbleSetup:");
    edited |= DrawSimpleFields(Reflect(config.BubbleSetup));
  }
  edited |= DrawSimpleFields(Reflect(config), {"ZovavodPassHorseshoeAccrual", "BubbleSetup"});
  return edited;
}

bool BattlePassConfigDrawer::Draw(Utilities::Prefs&, Core::BattlePassConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config), {"Headers"});
  edited |= DrawRecordList("Headers", config.Headers,
                           [](Core::BattlePassHeader& header) { return DrawSimpleFields(Reflect(header)); });
  return edited;
}

}  // namespace Kelvane::Tools
