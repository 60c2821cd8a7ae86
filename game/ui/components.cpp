#include "game/ui/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/ui/loading/app_splash.hpp"
#include "game/ui/loading/spinner_panel.hpp"

namespace Kelvane::Zovavod {

void RegisterUiComponents(ComponentRegistry& registry) { registry.Add<AppSplash, SpinnerPanel>(); }

}  // namespace Kelvane::Zovavod
