#include "game/meta/popups/meta_popups_installer.hpp"

namespace Kelvane::Zovavod {

void MetaPopupsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container, PopupModules::Meta);
  HandOverProvider(container, std::make_shared<BasePopupsProvider>(container, PopupModules::Meta));
}

}  // namespace Kelvane::Zovavod
