#pragma once

#include "game/popups/popup_installers.hpp"

namespace Kelvane::Zovavod {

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
