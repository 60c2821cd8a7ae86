#pragma once

#include "game/popups/popup_installers.hpp"

namespace Kelvane::Zovavod {

/// Binds the popups of the meta screen.
class MetaPopupsInstaller final : public BasePanelsInstaller {
 public:
  static void Describe(Type<MetaPopupsInstaller>& type) { type.Bases<BasePanelsInstaller>(); }

  void InstallBindings(Container& container) override;
};

}  // namespace Kelvane::Zovavod
