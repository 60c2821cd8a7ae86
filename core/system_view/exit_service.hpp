#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class IModuleHistory;
class IPlatformNavigationStack;
class NativeService;

/// Gives the back key its last meaning, under every screen that takes it: to ask whether to quit.
class ExitService final : public Service {
 public:
  ExitService(Container& container, IPlatformNavigationStack& navigationStack, IModuleHistory& history,
              AnalyticsService& analytics, NativeService& native);
  static void Describe(Type<ExitService>& type);
  std::string LogTag() const override { return "ExitService"; }

  void OnExitPopup() { ConfirmExit().Forget(); }
  void Quit() const;

 private:
  Task<> ConfirmExit();

  Container& _bindings;
  AnalyticsService& _analytics;
  NativeService& _native;
};

}  // namespace Kelvane::Core
