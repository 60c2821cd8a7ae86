/*
 * Chooses between the regular and the space set of a module's popups and has the popups table bind
 * it. One flag, shared by the first installation and later rebinding, makes the space set go in at
 * most once through these two paths.
 */
#include "game/popups/popup_installers.hpp"

#include "game/data/levels/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

bool BasePanelsInstaller::IsSpaceLook(Container& container) {
  const auto& levels = container.Resolve<CommonLevelsProgress>();
  return levels.IsSpaceLeague() && !levels.IsEventLevel();
}

void BasePanelsInstaller::InstallCommonPanels(Container& container, PopupModules module, bool isSpace) {
  if (!isSpace) return BindRegular(container, module);
  _isSpaceModeOn = true;
  BindSpace(container, module);
}

void BasePanelsInstaller::BindRegular(Container& container, PopupModules module) {
  container.Resolve<PopupsTable>().Bind(container, module, PopupLooks::Regular);
}

void BasePanelsInstaller::BindSpace(Container& container, PopupModules module) {
  container.Resolve<PopupsTable>().Bind(container, module, PopupLooks::Space);
}

void BasePanelsInstaller::RebindPanels(Container& container, PopupModules module, bool isSpaceMode) {
  // The order of the tests matters: a call without space mode returns before the exchange and
  // leaves the flag alone.
  if (!isSpaceMode || std::exchange(_isSpaceModeOn, true)) return;
  container.Resolve<PopupsTable>().Rebind(container, module, PopupLooks::Space);
}

}  // namespace Kelvane::Zovavod
