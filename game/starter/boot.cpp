/*
 * Brings the game up: component types are registered, the boot scene is loaded, and the
 * bootstrapper on its root starts the app.
 */
#include "game/starter/boot.hpp"

#include "core/app/bootstrapper.hpp"
#include "core/app/components.hpp"
#include "engine/scene/world.hpp"
#include "game/starter/components.hpp"
#include "libs/utilities/components.hpp"
#include "sdk/components.hpp"

namespace Kelvane::Zovavod {

void RegisterComponents(ComponentRegistry& registry) {
  Utilities::RegisterUtilityComponents(registry);
  Tovrik::RegisterSdkComponents(registry);
  Core::RegisterCoreComponents(registry);
  RegisterGameComponents(registry);
}

void Boot(std::function<void(Container&)> installTools) {
  // Comes before the scene is loaded, so that the registry already knows the components that the
  // scene asks for.
  RegisterComponents(World::Current().Registry());
  Scene& boot = World::Current().LoadScene("scenes/boot");
  auto& bootstrapper = boot.Root().RequireComponent<Core::Bootstrapper>();
#if ZOVAVOD_DEVELOPMENT
  ListBindableTypes(bootstrapper.TypesToBind());
#endif
  bootstrapper.StartApp(std::move(installTools)).Forget();
}

}  // namespace Kelvane::Zovavod
