#include "game/core_game/popups/core_game_panels_installer.hpp"

namespace Kelvane::Zovavod {

void CoreGamePanelsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container, PopupModules::Level);
  HandOverProvider(container, std::make_shared<BaseGamePopupProvider>(container));
}

}  // namespace Kelvane::Zovavod
