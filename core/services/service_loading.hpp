#pragma once

#include <vector>

#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Each service after all its dependencies, and otherwise as early as the given order has it. Throws on a cycle.
std::vector<Service*> InStartOrder(std::vector<Service*> services);

Task<> LoadTogether(std::vector<Service*> services);
Task<> LoadOneByOne(std::vector<Service*> services);

}  // namespace Kelvane::Core
