/*
 * Forwards requested links to the navigator. Listening starts in InitializeAsync, not in the
 * constructor; with a null navigator, links are dropped.
 */
#include "core/navigation/navigation_service.hpp"

namespace Kelvane::Core {

class ConfigService;

void NavigationService::Describe(Type<NavigationService>& type) {
  type.Bases<Service>();
  RequireService<ConfigService>(type);
}

Task<> NavigationService::InitializeAsync() {
  AddDisposer(_requests.OnRequestNavigation().Subscribe([this](const std::string& link) {
    if (_navigator) _navigator->NavigateTo(link);
  }));
  return {};
}

}  // namespace Kelvane::Core
