#pragma once

#include "engine/scene/scene_context.hpp"

namespace Kelvane::Zovavod {

class GamePointer;
class TutorMessage;

/// Binds the core game's event bus and all that listens to it: the tutorials, the booster unlocks and the funnel.
class TutorialsInstaller final : public Installer {
 public:
  static void Describe(Type<TutorialsInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Ref<GamePointer> _pointer;
  Ref<TutorMessage> _message;
};

}  // namespace Kelvane::Zovavod
