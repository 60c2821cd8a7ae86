#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class IModuleHistory;
class IPlatformNavigationStack;

/// Swallows the back key between the unloading of one module and the loading of the next.
class ModuleLoadService final : public Service {
 public:
  ModuleLoadService(IPlatformNavigationStack& navigationStack, IModuleHistory& history);

 private:
  Disposable _backKeyBlock;
};

}  // namespace Kelvane::Core
