#pragma once

#include "engine/scene/scene_context.hpp"
#include "game/data/events/level_lose_delay_config.hpp"

namespace Kelvane::Zovavod {

/// Binds the rules of a level: its flow, stack, field, movement and boosters. What shows it has installers of its own.
class CoreGameInstaller final : public Installer {
 public:
  static void Describe(Type<CoreGameInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  LevelLoseDelayConfig _loseDelayConfig;
};

}  // namespace Kelvane::Zovavod
