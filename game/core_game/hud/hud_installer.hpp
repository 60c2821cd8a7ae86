#pragma once

#include "engine/scene/scene_context.hpp"

namespace Kelvane::Zovavod {

class BoostersUI;
class CoreUI;
class LevelStackView;

/// Binds the interface of the core-game scene.
class HudInstaller final : public Installer {
 public:
  static void Describe(Type<HudInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Ref<CoreUI> _coreUI;
  Ref<BoostersUI> _boostersUI;
  Ref<LevelStackView> _stackView;
};

}  // namespace Kelvane::Zovavod
