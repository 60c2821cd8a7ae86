/*
 * Puts services in an order that respects their dependencies, and loads them side by side or in
 * turn. The dependencies must have been collected before.
 */
#include "core/services/service_loading.hpp"

#include "engine/async/waits.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {

std::vector<Service*> InStartOrder(std::vector<Service*> services) {
  std::vector<Service*> ordered;
  const auto isOrdered = [&ordered](Service* service) { return Utilities::Contains(ordered, service); };
  while (!services.empty()) {
    // Each round searches from the front again. If Menu needs Config, then Menu, Audio, Config
    // becomes Audio, Config, Menu. A dependency that is not in the list also ends in the error
    // below.
    const auto next = std::ranges::find_if(
        services, [&](const Service* service) { return std::ranges::all_of(service->Dependencies(), isOrdered); });
    if (next == services.end()) {
      std::vector<std::string> names;
      for (const Service* service : services) names.push_back(service->LogTag());
      throw Error(fmt::format("Services wait for each other in a cycle: {}", fmt::join(names, ", ")));
    }
    ordered.push_back(*next);
    services.erase(next);
  }
  return ordered;
}

Task<> LoadTogether(std::vector<Service*> services) {
  std::vector<Task<>> loads;
  for (Service* service : services) loads.push_back(service->Load());
  return WhenAll(std::move(loads));
}

// Needs the order of `InStartOrder`: a service ahead of its dependency would wait for a load that
// never begins.
Task<> LoadOneByOne(std::vector<Service*> services) {
  for (Service* service : services) co_await service->Load();
}

}  // namespace Kelvane::Core
