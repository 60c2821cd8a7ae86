#include "core/components.hpp"

#include "core/app/bootstrapper.hpp"
#include "core/app/core_installer.hpp"
#include "core/audio/audio_invoker.hpp"
#include "core/panels/components.hpp"
#include "engine/scene/component_registry.hpp"

namespace Kelvane::Core {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<Bootstrapper, CoreInstaller>();
  registry.Add<AudioInvoker, ButtonAudioInvoker>();
  RegisterPanelComponents(registry);
}

}  // namespace Kelvane::Core
