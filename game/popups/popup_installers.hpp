#pragma once

#include <memory>

#include "engine/scene/scene_context.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// Binds the popups that every module has, and gives the controller the module's provider.
class BasePanelsInstaller : public Installer {
 public:
  static void Describe(Type<BasePanelsInstaller>& type);

  void InstallBindings(Container& container) override;

 protected:
  void InstallCommonPanels(Container& container) const;

  /// Binds the module's provider and makes it the controller's.
  template <class Provider>
  static void HandOverProvider(Container& container) {
    const auto provider = std::make_shared<Provider>(container);
    container.BindShared(provider);
    container.Resolve<PopupsController>().SetGamePopupProvider(provider);
  }

 private:
  Utilities::AssetReference _alert{"templates/popups/alert"};
  Utilities::AssetReference _alertSmallTitle{"templates/popups/small_alert"};
  Utilities::AssetReference _rewardedError{"templates/popups/rewarded_error"};
  Utilities::AssetReference _inAppSuccess{"templates/popups/in_app_success"};
};

}  // namespace Kelvane::Zovavod
