#include "game/starter/boot.hpp"

#include "core/audio/audio_invoker.hpp"
#include "core/panels/components.hpp"
#include "engine/scene/world.hpp"
#include "game/core_game/view/components.hpp"
#include "game/ui/components.hpp"
#include "libs/utilities/components.hpp"

namespace Kelvane::Zovavod {

void RegisterComponents(ComponentRegistry& registry) {
  Utilities::RegisterUtilityComponents(registry);
  registry.Add<Core::AudioInvoker, Core::ButtonAudioInvoker>();
  Core::RegisterPanelComponents(registry);
  RegisterUiComponents(registry);
  RegisterLevelViewComponents(registry);
}

void Boot() {
  RegisterComponents(World::Current().Registry());
  World::Current().LoadScene("scenes/boot");
}

}  // namespace Kelvane::Zovavod
