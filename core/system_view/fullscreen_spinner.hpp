#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class IPlatformNavigationStack;
class SystemView;

/// Keeps a spinner over everything, and the back key blocked, while any caller waits.
class FullscreenSpinner final : public Service {
 public:
  FullscreenSpinner(SystemView& systemView, IPlatformNavigationStack& navigationStack)
      : _systemView(systemView), _navigationStack(navigationStack) {}
  static void Describe(Type<FullscreenSpinner>& type);

  /// The caller waits until it lets go of the result. Only the first caller is held up until the spinner shows.
  Task<Disposable> ShowAsDisposable();

 private:
  /// Shows and hides the spinner until it matches the count, which may change meanwhile.
  Task<> FollowCounter();

  SystemView& _systemView;
  IPlatformNavigationStack& _navigationStack;
  int _counter = 0;
  bool _following = false;
  Disposable _backButton;
};

}  // namespace Kelvane::Core
