#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class IModuleHistory;
class IPlatformNavigationStack;

/// Swallows the back key from the moment a module has finished until the next one is loaded.
class ModuleLoadService final : public Service {
 public:
  ModuleLoadService(IPlatformNavigationStack& navigationStack, IModuleHistory& history);

 private:
  Disposable _backKeyBlock;
};

}  // namespace Kelvane::Core
