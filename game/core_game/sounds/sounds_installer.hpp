#pragma once

#include "engine/scene/scene_context.hpp"
#include "game/core_game/looks/sound_setups.hpp"

namespace Kelvane::Zovavod {

/// Binds what gives the objects of a level their sounds.
class SoundsInstaller final : public Installer {
 public:
  static void Describe(Type<SoundsInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Asset<CommonSoundsSetup> _commonSounds;
};

}  // namespace Kelvane::Zovavod
