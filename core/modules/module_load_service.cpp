#include "core/modules/module_load_service.hpp"

#include "core/common/platform_navigation_stack.hpp"
#include "core/modules/module_history.hpp"

namespace Kelvane::Core {

ModuleLoadService::ModuleLoadService(IPlatformNavigationStack& navigationStack, IModuleHistory& history) {
  AddDisposer(
      history.OnModuleUnloaded().Subscribe([this, &navigationStack] { _backKeyBlock = navigationStack.Block(); }));
  AddDisposer(history.OnModuleLoaded().Subscribe([this] { _backKeyBlock.Dispose(); }));
}

}  // namespace Kelvane::Core
