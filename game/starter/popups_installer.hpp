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

}  // namespace Kelvane::Zovavod
