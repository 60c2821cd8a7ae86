#pragma once

#include "engine/scene/scene_context.hpp"
#include "game/haptics/zovavod_haptic.hpp"

namespace Kelvane::Zovavod {

class TutorialContainer;

/// Binds what the game keeps for as long as the app runs.
class ZovavodInstaller final : public Installer {
 public:
  static void Describe(Type<ZovavodInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  /// Where pooled level objects rest between levels.
  Ref<Node> _levelObjectContainer;
  HapticConfig _hapticConfig;
  /// The farm's tutorial, over every panel.
  Ref<TutorialContainer> _tutorialContainer;
};

}  // namespace Kelvane::Zovavod
