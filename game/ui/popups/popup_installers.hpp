#pragma once

#include "engine/scene/scene_context.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// Binds, for the whole app, the popups controller and what it shows on any screen.
class PopupsInstaller final : public Installer {
 public:
  static void Describe(Type<PopupsInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Utilities::AssetReference _blurTransfer{"templates/system/loading_panel"};
};

/// Binds the popups that every module has, and gives the controller the module's provider.
class BasePanelsInstaller : public Installer {
 public:
  static void Describe(Type<BasePanelsInstaller>& type);

  void InstallBindings(Container& container) override;

 protected:
  void InstallCommonPanels(Container& container) const;

 private:
  Utilities::AssetReference _alert{"templates/popups/alert"};
  Utilities::AssetReference _alertSmallTitle{"templates/popups/small_alert"};
  Utilities::AssetReference _rewardedError{"templates/popups/rewarded_error"};
  Utilities::AssetReference _inAppSuccess{"templates/popups/in_app_success"};
};

/// Adds the popups of a level.
class CoreGamePanelsInstaller final : public BasePanelsInstaller {
 public:
  static void Describe(Type<CoreGamePanelsInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Utilities::AssetReference _pause{"templates/popups/pause"};
  Utilities::AssetReference _win{"templates/popups/win"};
  Utilities::AssetReference _loseRevive{"templates/popups/lose_revive"};
  Utilities::AssetReference _losePlayOn{"templates/popups/lose_play_on"};
  Utilities::AssetReference _loseRestart{"templates/popups/lose_restart"};
};

}  // namespace Kelvane::Zovavod
