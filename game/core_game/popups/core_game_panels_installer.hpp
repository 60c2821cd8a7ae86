#pragma once

#include "game/popups/popup_installers.hpp"

namespace Kelvane::Zovavod {

/// Binds the popups of a level.
class CoreGamePanelsInstaller final : public BasePanelsInstaller {
 public:
  static void Describe(Type<CoreGamePanelsInstaller>& type) { type.Bases<BasePanelsInstaller>(); }

  void InstallBindings(Container& container) override;
};

}  // namespace Kelvane::Zovavod
