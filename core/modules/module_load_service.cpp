#include "core/modules/module_load_service.hpp"

#include "core/common/platform_navigation_stack.hpp"
#include "core/modules/module_history.hpp"

namespace Kelvane::Core {

ModuleLoadService::ModuleLoadService(IPlatformNavigationStack& navigationStack, IModuleHistory& history) {
  // From the module's result on: a back key while its loading screen comes would reach the module's own last
  // handler, the exit question, which would then stand over the next module.
  AddDisposer(history.OnModuleFinished().Subscribe([this, &navigationStack](Container*) {
    if (!_backKeyBlock) _backKeyBlock = navigationStack.Block();
  }));
  AddDisposer(history.OnModuleUnloaded().Subscribe([this, &navigationStack](Container*) {
    if (!_backKeyBlock) _backKeyBlock = navigationStack.Block();
  }));
  AddDisposer(history.OnModuleLoaded().Subscribe([this] { _backKeyBlock.Dispose(); }));
}

}  // namespace Kelvane::Core
