#pragma once

#include <memory>

#include "engine/scene/scene_context.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/popups/popups_table.hpp"

namespace Kelvane::Zovavod {

/// Base of a module's popup installer: binds the popups that the table of every popup gives the module, and hands the
/// controller the module's provider.
class BasePanelsInstaller : public Installer {
 public:
  static void Describe(Type<BasePanelsInstaller>& type) { type.Bases<Installer>(); }

 protected:
  /// Binds the loaders of the popups that `module` has.
  static void InstallCommonPanels(Container& container, PopupModules module) {
    container.Resolve<PopupsTable>().Bind(container, module);
  }

  /// Binds the module's provider and makes it the controller's.
  static void HandOverProvider(Container& container, const std::shared_ptr<BasePopupsProvider>& provider) {
    container.BindShared(provider);
    container.Resolve<PopupsController>().SetGamePopupProvider(provider);
  }
};

}  // namespace Kelvane::Zovavod
