#pragma once

#include <string>

#include "core/services/service.hpp"

namespace Kelvane::Core {

/// The game's router of in-app links.
class INavigatorInstruction {
 public:
  virtual ~INavigatorInstruction() = default;
  virtual void NavigateTo(const std::string& link) = 0;
};

/// Hands the links that anything publishes to the game's navigator, if it has one.
class NavigationService final : public Service {
 public:
  class Request {
   public:
    void NavigateTo(const std::string& link) const { _onRequestNavigation.OnNext(link); }
    Observable<std::string> OnRequestNavigation() const { return _onRequestNavigation; }

   private:
    Subject<std::string> _onRequestNavigation;
  };

  NavigationService(Request& requests, INavigatorInstruction* navigator) : _requests(requests), _navigator(navigator) {}
  static void Describe(Type<NavigationService>& type);

 private:
  Task<> InitializeAsync() override;

  Request& _requests;
  INavigatorInstruction* _navigator;
};

}  // namespace Kelvane::Core
